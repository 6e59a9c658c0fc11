#pragma once

#include "app/GameOptions.h"
#include "engine/core/World.h"

namespace Cascade {

/// The whole game, ready for its first frame. The window, the playtest tool and the benchmark each make one
/// and differ only in the host that they give it.
class Game {
public:
    /// Throws `UserError` for an unusable data folder or bad content.
    Game(Host& host, const GameOptions& options);

    World world;
};

}  // namespace Cascade
