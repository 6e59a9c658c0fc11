// Cases that the endurance trials draw too rarely for their short forms to be sure of.
#include "engine/storage/Database.h"
#include "playtest/Bot.h"
#include "playtest/WayOn.h"
#include "support/UpgradesTest.h"

namespace Cascade {
namespace {

class WildValues : public UpgradesTest {
protected:
    void ExpectToWinAndGoOn() {
        GoOnToLevel(*game);
        ASSERT_EQ(Play(*game, BotStyle::Aimed).run, RunState::Won);
        GoOnToLevel(*game);
        // An overflow in the earnings would show up here as infinity or not-a-number.
        EXPECT_TRUE(std::isfinite(Balance()));
    }
};

TEST_F(WildValues, RemoteOnesLeaveTheLevelPlayableAndItsScreensClosable) {
    options.deployment.ads = Sdk::AdMode::Empty;
    // 1e19 is above the largest signed 64-bit integer, about 9.2e18, and 3e38 is so near the
    // largest float, about 3.4e38, that doubling it gives infinity.
    remote = {{"static_throwPower", "1e19"},
              {"static_clonePower", "3e38"},
              {"start_income_upgrade_value", "3e38"},
              {"visible_time_for_close_button", "99999"}};
    Launch();
    ExpectToWinAndGoOn();
}

TEST_F(WildValues, StoredOnesAreDroppedOrBroughtIntoRange) {
    options.creative = true;
    // The first launch creates the settings table, and quitting comes before the file is changed
    // from outside.
    LaunchToLevel();
    Quit();
    Database(dataFolder.path / "progress.db")
        .Run("REPLACE INTO settings VALUES ('currency', 1e39), ('creative_camera_pos', 'not Base64'), "
             "('creative_ballSize', 1e30), ('creative_camera_rot', 'AAAAwH8AAMB/AADAfw==')");
    Launch();
    ExpectToWinAndGoOn();
    EXPECT_EQ(Shared().gameConfigs->CameraRotationOffset(), Vec3::Zero);
    EXPECT_GT(log.Count("Corrupt preference file for creative_camera_rot"), 0);
}

TEST_F(WildValues, BillionsOfLevelsAreGrantedAtOnceAndBillionsOfBallsAreNot) {
    remote = {{"upgradeRewardPopup_reward_sequence", "2000000000"},
              {"start_count_upgrade_value", "2000000000"}};
    LaunchWith(5, 0);
    GoOnToLevel(*game, Offers::Accept);
    // The reward goes to one of two upgrades, hence the larger. Level 1 plus 2,000,000,000 still
    // fits in a 32-bit int, whose limit is 2,147,483,647.
    EXPECT_EQ(std::max(Levels()[0], Levels()[1]), 2'000'000'001);

    ThrowAt(*game, 0);
    WaitUntil([&] { return game->ActiveBalls() > 5; }, "a burst");
}

}  // namespace
}  // namespace Cascade
