#pragma once

#include "run/balls/BallList.h"

namespace Engine {
class BoxCollider;
}

namespace Cascade {

/// Counts the balls of one level that get where none should: deep into a wall, or out of the numbers.
class EscapeWatch {
public:
    /// Takes note of the walls of the level that is loaded.
    EscapeWatch();

    /// Walls are many steps thick, so a look every few frames is enough. Logs where each escape was.
    void Look();
    int Count() const { return escaped.Count(); }

private:
    bool IsInWall(const Ball& ball) const;

    std::vector<Ref<BoxCollider>> walls;
    BallList escaped;
};

}  // namespace Cascade
