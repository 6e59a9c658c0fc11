// A level's file, read and checked once, when the game starts. docs/content.md describes the format.
#pragma once

#include "scenes/level/PiecePlan.h"

#include <array>

namespace Cascade {

/// Every road ends in two stretches that its file does not list: a run-up, and the finish's lane.
inline constexpr float FinishRunUp = 8;
inline constexpr float FinishLength = 35;
inline constexpr float FinishWidth = 8;

/// The distance at which the file's own stretches end.
inline float EndOfOpenRoad(const RoadLayout& road) {
    return road.Length() - FinishLength - FinishRunUp;
}

inline float FinishEntry(const RoadLayout& road) {
    return road.Length() - FinishLength;
}

struct LevelPlan {
    struct Clone {
        Json entry;
        RoadSpot spot;
    };

    struct Piece {
        Json entry;
        std::string type;
        RoadSpot spot;
        float yaw;
        PieceClaims claims;
        PieceBuild build;
    };

    /// Throws `UserError` for a file that breaks a rule.
    explicit LevelPlan(const Json& file);

    RoadLayout road;
    std::vector<Clone> clones;
    std::vector<Piece> pieces;
    std::array<int, 5> chains{3, 6, 10, 15, 20};  ///< How many balls each chain wall asks for.
};

}  // namespace Cascade
