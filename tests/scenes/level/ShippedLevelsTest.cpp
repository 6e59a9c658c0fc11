/*
 * Reads the levels that the game ships with and checks that each known piece type is used in at
 * least two of them.
 */
#include "framework/levels/LevelSystem.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/LevelPlan.h"
#include "scenes/level/PieceTypes.h"
#include "support/GameTest.h"

#include <map>
#include <set>

namespace Cascade {
namespace {

using ShippedLevels = GameTest;

TEST_F(ShippedLevels, EveryKindOfPieceIsInAtLeastTwo) {
    Launch();
    // Sets of level numbers, so several pieces of a type in one level count once.
    std::map<std::string, std::set<int>> levelsByType;
    for (int number = 1; number <= Shared().levelSystem->sceneCount; ++number) {
        const LevelPlan level(Json::Load(Shared().contentFolder / "levels" / Format("Level{}.json", number)));
        for (const LevelPlan::Piece& piece : level.pieces)
            levelsByType[piece.type].insert(number);
    }
    // The names come from the type list, so a type that no level uses gets an empty set and fails.
    for (const std::string_view type : PieceTypeNames())
        EXPECT_THAT(levelsByType[std::string(type)], testing::SizeIs(testing::Ge(2))) << type;
}

}  // namespace
}  // namespace Cascade
