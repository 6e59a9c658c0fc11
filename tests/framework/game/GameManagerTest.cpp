/*
 * Runs the game manager with its real reporters and checks what a start, a loss or a win sets off.
 * The fixture writes both the signals and the journal's records into heard, so one list shows
 * their order relative to each other. The manager and one reporter share a level system, and so
 * agree on the current level.
 */
#include "framework/game/GameManager.h"
#include "engine/host/TemporaryFolder.h"
#include "framework/feedback/CameraFeedback.h"
#include "framework/feedback/HapticFeedback.h"
#include "framework/game/UtilitiesHelper.h"
#include "services/analytics/AdjustAnalyticsReporter.h"
#include "services/analytics/FacebookAnalyticsReporter.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"

#include "sdk/Services.h"
#include "support/FrameworkTest.h"

namespace GameAssets::Scripts {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class GameManagerTest : public FrameworkTest {
protected:
    GameManagerTest() {
        // The folder is a member, so it exists before this body runs and lasts until after the
        // body's subscriptions are made.
        Sdk::Start({}, folder.path).journal.onRecord.Subscribe(owner, [this](auto, std::string_view record) {
            heard.emplace_back(record);
        });
        manager.levelSystem = Make<LevelSystem>();
        manager.onGameStarted = Signal("started");
        manager.onGameWon = Signal("won");
        manager.onGameLost = Signal("lost");
        manager.onGameEnded = Signal("ended");
        manager.hapticFeedback = Make<HapticFeedback>();
        manager.cameraFeedback = Make<CameraFeedback>();
        manager.orvaneAnalyticsReporter = Make<OrvaneAnalyticsReporter>();
        manager.orvaneAnalyticsReporter->levelSystem = manager.levelSystem;
        manager.adjustAnalyticsReporter = Make<AdjustAnalyticsReporter>();
        manager.facebookAnalyticsReporter = Make<FacebookAnalyticsReporter>();
        // A number unlikely to turn up otherwise, so that finding it in a record shows the count
        // was passed through.
        manager.collectedBallCount = [] { return 987654321; };
    }

    TemporaryFolder folder;
    GameManager& manager = Make<GameManager>();
};

TEST_F(GameManagerTest, SignalsComeBeforeReports) {
    manager.StartGame();
    EXPECT_THAT(TakeHeard(), ElementsAre("started", HasSubstr("level_started")));
    manager.LoseGame();
    // A loss and a win both raise their own signal, then "ended", then the report with the ball
    // count; a start raises no "ended".
    EXPECT_THAT(TakeHeard(),
                ElementsAre("lost", "ended", AllOf(HasSubstr("level_failed"), HasSubstr("987654321"))));
    manager.WinGame();
    EXPECT_THAT(heard,
                ElementsAre("won", "ended", AllOf(HasSubstr("level_completed"), HasSubstr("987654321"))));
}

TEST_F(GameManagerTest, MilestonesCountTheLevelJustWon) {
    std::vector<std::string> attributed;
    for (int level = 1; level <= 60; ++level) {
        // The store holds the levels passed so far, so winning level 5 starts from 4. It is set
        // anew in each round, whatever the previous win left there.
        Settings().SetInt("virtualLevel", level - 1);
        manager.WinGame();
        if (level == 5) {
            // Read before TakeHeard empties the list. The space after the 5 keeps a longer number
            // such as 50 from matching.
            EXPECT_THAT(heard.back(), HasSubstr("完成关卡 5 "));
        }
        for (const std::string& record : TakeHeard())
            if (const std::size_t token = record.find("lvl0"); token != std::string::npos)
                attributed.push_back(Format("{} {}", level, record.substr(token, 6)));
    }
    // Milestones stop at 40: the wins at 50 and 60 add none.
    EXPECT_THAT(attributed, ElementsAre("10 lvl010", "20 lvl020", "30 lvl030", "40 lvl040"));
}

TEST_F(GameManagerTest, TheHelperListsTheFrameworksAssetsBeforeTheFurtherOnes) {
    auto& helper = Make<UtilitiesHelper>();
    helper.gameManager = manager;
    helper.utilities = {manager.hapticFeedback};
    // Assets that are not set stay in the list as null, so the manager keeps third place and the
    // further assets begin at the sixth.
    EXPECT_THAT(helper.GetAssets(), ElementsAre(nullptr, nullptr, Ref<Asset>(manager), nullptr, nullptr,
                                                Ref<Asset>(manager.hapticFeedback)));
}

}  // namespace
}  // namespace GameAssets::Scripts
