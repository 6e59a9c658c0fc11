#include "engine/storage/Settings.h"
#include "framework/levels/LevelSystem.h"
#include "framework/save/SaveKeywords.h"
#include "playtest/Career.h"
#include "scenes/SharedAssets.h"
#include "support/GameTest.h"

#include <ranges>

namespace Cascade {
namespace {

constexpr int LoopStart = 10;

int LastLevel() {
    return Shared().levelSystem->sceneCount;
}

class Campaign : public GameTest {
protected:
    /// Plays the levels shown as `first` to `last`, none of which may take a steady hand many tries.
    std::vector<Stage> PlayStages(int first, int last) {
        std::vector<Stage> stages;
        for (int level = first; level <= last; ++level) {
            SCOPED_TRACE(Format("level {}", level));
            const Stage& stage = stages.emplace_back(PlayStage(*game));
            EXPECT_EQ(stage.shownLevel, level);
            EXPECT_EQ(stage.scene, level <= LastLevel() ? level : level - LastLevel() - 1 + LoopStart);
            EXPECT_LE(stage.tries, 3);
            EXPECT_EQ(stage.escaped, 0);
        }
        return stages;
    }
};

TEST_F(Campaign, TheFirstTenLevelsPayForUpgradesThatBringDownMoreWalls) {
    Launch();
    const std::vector<Stage> stages = PlayStages(1, 10);

    const auto upgradesHeld = [](const Stage& stage) { return stage.countLevel + stage.incomeLevel; };
    for (std::size_t i = 2; i < stages.size(); ++i)
        EXPECT_GT(upgradesHeld(stages[i]), upgradesHeld(stages[i - 2])) << "by level " << i + 1;

    const auto wallsBroken = [](const Stage& stage) { return stage.firstTry.wallsBroken; };
    EXPECT_THAT(wallsBroken(stages.front()), testing::AllOf(testing::Ge(1), testing::Le(4)));
    EXPECT_EQ(std::ranges::max(stages | std::views::drop(6) | std::views::transform(wallsBroken)), 5);
}

/// The rest is cut into legs that can be played side by side. The last takes in any levels that have been
/// added, and goes past the loop back.
class CampaignLeg : public Campaign, public testing::WithParamInterface<int> {};

constexpr int LevelsInALeg = 4, FirstLeg = 11, LastLeg = 23;

TEST_P(CampaignLeg, IsPlayedThrough) {
    constexpr int UpgradeLevelByThen = 12;
    const int first = GetParam();
    Launch([&] {
        for (const std::string_view key : {LevelSystem::LevelKey, LevelSystem::VirtualLevel})
            Settings().SetInt(key, first - 1);
        for (const Keyword<int>& upgrade : {SaveKeywords::CountSaveKey, SaveKeywords::IncomeSaveKey})
            Settings().SetInt(upgrade.key, UpgradeLevelByThen);
    });
    PlayStages(first, first == LastLeg ? LastLevel() + 1 : first + LevelsInALeg - 1);
}

INSTANTIATE_TEST_SUITE_P(FromLevel, CampaignLeg, testing::Range(FirstLeg, LastLeg + 1, LevelsInALeg),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Cascade
