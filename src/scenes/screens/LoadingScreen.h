#pragma once

namespace Cascade {

/// The loader scene's picture: the same as the cover's, so that one gives way to the other unseen.
void AddSplash();
/// The main scene's `LoadingPanel`.
void AddLoadingCover();
/// Hides the main scene until it has its level, which comes a frame later, and then fades. It takes no touch.
void AddCurtain();

}  // namespace Cascade
