#pragma once

namespace Cascade {

/// The first scene of the build. It opens the publisher's session, puts up the views of the outside services
/// for the rest of the game's life, and goes on to the second scene. `Sdk::Start` must have been called.
void BuildLoaderScene();

}  // namespace Cascade
