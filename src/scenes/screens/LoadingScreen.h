#pragma once

namespace Cascade {

/// The loader scene's picture: the same as the cover's, so that one gives way to the other unseen.
void AddSplash();
/// The main scene's `LoadingPanel`.
void AddLoadingCover();

}  // namespace Cascade
