/*
 * Checks the upgrade buttons at the start of a level: buying with cash, the free offer paid for by
 * a video, and the effects of a purchase. Remote values, stored levels and the balance given to
 * LaunchWith decide which buttons are affordable, free or locked. Most tests then press a button
 * and compare the levels, in the order count, income, direction, with the balance and the reported
 * events. The first prices, 5 for the count and 6 for income, underlie many of the expected
 * numbers.
 */
#include "progression/upgrades/UpgradePanel.h"

#include "progression/upgrades/UpgradeButton.h"
#include "run/balls/Ball.h"
#include "support/UpgradesTest.h"

namespace Cascade {
namespace {

using testing::ElementsAre;

class UpgradePanelTest : public UpgradesTest {
protected:
    static UpgradeButton& ButtonOf(UpgradeType type) { return Find<UpgradePanel>()->ButtonOf(type); }

    /// With income, at its second level, as the one upgrade that is too dear, and so the free one.
    void LaunchWithFreeIncome() {
        // At level 2 income costs 9, which the balance of 5 cannot pay, while the count at 5 is
        // just within reach.
        stored["INCOME_UPGRADE_LEVEL"] = 2;
        LaunchWith(1, 5);
    }

    static int CountActive(std::string_view name) {
        int count = 0;
        for (SceneObject* root : Scenes::Loaded("Game")->Roots())
            root->ForEachBelow(SceneObject::Include::ActiveOnly,
                               [&](SceneObject& object) { count += object.name.starts_with(name); });
        return count;
    }
};

TEST_F(UpgradePanelTest, ATapBuysOneLevelAndReportsIt) {
    remote["directionUpgrade_enabled"] = "true";
    LaunchWith(3, 20);

    Press("upgrade.count");
    const std::vector<Json> events = TakeEvents();
    // One purchase sends three events in a fixed order: the currency spent, the upgrade and the
    // button. The amount is negative, and 20 - 5 leaves the 15 reported as final.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["source"].As<std::string>(), "countUpgrade_purchased");
    EXPECT_EQ(events[0]["amount"].As<int>(), -5);
    EXPECT_EQ(events[0]["final_amount"].As<int>(), 15);
    EXPECT_EQ(events[1]["type"].As<std::string>(), "ballcount_upgraded");
    EXPECT_EQ(events[1]["value_string1"].As<std::string>(), "cash");
    EXPECT_EQ(events[2]["type"].As<std::string>(), "ballCount_button_clicked");
    EXPECT_EQ(events[2]["level"].As<int>(), 2);
    EXPECT_TRUE(Shows("<size=34>等级</size> 2"));

    Press("upgrade.income");
    Press("upgrade.direction");
    EXPECT_THAT(TakeEventNames(), ElementsAre("currency", "income_upgraded", "income_button_clicked",
                                              "currency", "direction_upgraded", "direction_button_clicked"));
    EXPECT_EQ(game->Run(), RunState::Waiting);

    // Starts again from the stored values. The three purchases cost 5 + 6 + 6 = 17, so 3 of the 20
    // remain.
    LaunchToLevel();
    EXPECT_THAT(Levels(), ElementsAre(2, 2, 2));
    EXPECT_EQ(Balance(), 3);
    EXPECT_EQ(Settings().GetInt("last_upgrade_purchased_level"), 3);
}

TEST_F(UpgradePanelTest, OneUpgradeThatIsTooDearIsFreeAndTheOtherLocked) {
    LaunchWith(1, 0);
    EXPECT_FALSE(game->CanPress("upgrade.direction"));
    // Which of the two becomes free is not fixed, so the test reads the lock and expects the
    // opposite on the other button.
    const bool isCountLocked = ButtonOf(UpgradeType::Count).lockIcon->IsActive();
    EXPECT_NE(ButtonOf(UpgradeType::Income).lockIcon->IsActive(), isCountLocked);

    // This is the locked button. Its press is reported but changes no level.
    Press(isCountLocked ? "upgrade.count" : "upgrade.income");
    EXPECT_THAT(TakeEventNames(), ElementsAre("ad_is_not_ready"));
    EXPECT_THAT(Levels(), ElementsAre(1, 1, 1));

    TouchTheRoad();
    EXPECT_FALSE(game->CanPress("upgrade.count"));
}

TEST_F(UpgradePanelTest, OnlyAFinishedVideoGrantsTheMultiplier) {
    LaunchWithFreeIncome();
    EXPECT_TRUE(Shows("免费<color=green>+3</color>"));

    Press("upgrade.income");
    SkipAd();
    EXPECT_THAT(TakeEventNames(), testing::Contains("RW_ballIncomeUpgradeButton_canceled"));
    for (const auto& [mode, report] : {std::pair{Sdk::AdMode::Failing, "RW_ballIncomeUpgradeButton_failed"},
                                       {Sdk::AdMode::Empty, "ad_is_not_ready"}}) {
        Sdk::Get().ads.SetMode(mode);
        // Gives the button time to notice the new ad mode before it is pressed.
        game->Wait(1);
        Press("upgrade.income");
        game->Wait(1);
        EXPECT_THAT(TakeEventNames(), testing::Contains(report));
    }
    EXPECT_THAT(Levels(), ElementsAre(1, 2, 1));

    const UpgradeButton& button = ButtonOf(UpgradeType::Income);
    // The last mode had no video to offer, so the button shows that it is loading until one
    // becomes available.
    EXPECT_TRUE(button.loadingIcon->IsActive());
    Sdk::Get().ads.SetMode(Sdk::AdMode::Local);
    WaitUntil([&] { return button.adsIcon->IsActive(); }, "the video icon");
    Press("upgrade.income");
    WatchAd();
    // The grant of three levels takes income from 2 to 5, and the balance stays at 5 because the
    // video pays.
    EXPECT_THAT(Levels(), ElementsAre(1, 5, 1));
    EXPECT_EQ(Balance(), 5);
    EXPECT_TRUE(button.adsIcon->IsActive()) << "it stays free";
}

TEST_F(UpgradePanelTest, CashComesFirstOnAFreeButton) {
    LaunchWithFreeIncome();
    // Exactly the price, so the button, which was free until now, sells one level for cash instead
    // of granting three by video.
    Shared().currency->SetCurrency(9);
    Press("upgrade.income");
    EXPECT_THAT(Levels(), ElementsAre(1, 3, 1));
    EXPECT_EQ(Balance(), 0);
}

TEST_F(UpgradePanelTest, AQuickSecondTapOnAButtonThatHasJustTurnedFreeStartsNoVideo) {
    options.deployment.remote["start_income_upgrade_currency"] = "0";  // So that only the count can be free.
    LaunchWith(1, 5);
    Press("upgrade.count");
    ASSERT_TRUE(ButtonOf(UpgradeType::Count).adsIcon->IsActive()) << "the count is too dear now, and free";

    // Pressed at once, without waiting for the button to accept taps again. The player meant to
    // buy twice, so this tap may not open a video.
    game->Press("upgrade.count");
    game->Wait(1);
    EXPECT_FALSE(Sdk::Get().ads.Showing().has_value());
    EXPECT_THAT(Levels(), ElementsAre(2, 1, 1));

    Press("upgrade.count");
    EXPECT_TRUE(Sdk::Get().ads.Showing().has_value()) << "once the offer has been seen";
}

TEST_F(UpgradePanelTest, ATapBuysOnceAfterTheAdsHaveReportedReadyTwice) {
    options.deployment.ads = Sdk::AdMode::Late;
    LaunchWith(1, 100);
    int readySignals = 0;
    // Subscribed after the launch, so it counts only the later of the two signals. If the panel
    // hooked up its buttons again on that signal, one tap would buy two levels and leave less than
    // 95.
    Shared().onVantorInitialized->Subscribe(owner, [&] { ++readySignals; });
    game->Wait(UntilLateAdsHaveStarted);
    ASSERT_EQ(readySignals, 1);

    Press("upgrade.count");
    EXPECT_THAT(Levels(), ElementsAre(2, 1, 1));
    EXPECT_EQ(Balance(), 95);
}

TEST_F(UpgradePanelTest, APurchaseSendsACloudOutOfTheBallAndLeavesNothingBehind) {
    stored = {{"COUNT_UPGRADE_LEVEL", 70}};
    LaunchWith(1, 100'000);
    // The counts and the place are noted before the purchases, since the effects add balls and
    // move the player's ball.
    const std::size_t balls = FindAll<Ball>().size();
    const Transform& player = Shared().ballContainer->GetPlayerBall()->transform;
    const Vec3 place = player.Position();

    Press("upgrade.count");
    game->Wait(0.1f);
    Press("upgrade.income");
    // Both purchases are still playing here, 0.1 seconds apart, so these numbers are the sum of
    // their effects.
    EXPECT_EQ(FindAll<Ball>().size(), balls + 50);
    EXPECT_EQ(CountActive("UpgradeMoney"), 7);
    EXPECT_EQ(CountActive("WhiteUpFX"), 2);

    game->Wait(3);
    EXPECT_EQ(FindAll<Ball>().size(), balls);
    EXPECT_EQ(CountActive("UpgradeMoney") + CountActive("WhiteUpFX"), 0);
    // Overlapping punches must not leave the ball enlarged or displaced for the run that follows.
    EXPECT_THAT(player.LocalScale(), IsNear(Vec3::One, 1e-4f));
    EXPECT_THAT(player.Position(), IsNear(place, 1e-3f));
    // Only the two prices are missing: 37,726 for the count at level 70 and 6 for the first income
    // upgrade. Balls of the cloud that touched something on the road could have changed the sum.
    EXPECT_EQ(Balance(), 100'000 - 37'726 - 6) << "the cloud hit no clone";
}

TEST_F(UpgradePanelTest, WithoutDynamicEffectsAPurchaseIsOneBurst) {
    remote = {{"dynamicUpgradeFX_enabled", "false"}, {"directionUpgrade_enabled", "true"}};
    LaunchWith(1, 100);
    for (const char* button : {"upgrade.count", "upgrade.income", "upgrade.direction"})
        Press(button);
    // Three purchases make three bursts, one blue and two green, and none of the objects that
    // belong to the dynamic effects.
    EXPECT_EQ(CountActive("BlueUpFX"), 1);
    EXPECT_EQ(CountActive("GreenUpFX"), 2);
    EXPECT_EQ(CountActive("WhiteUpFX") + CountActive("UpgradeMoney"), 0);
}

}  // namespace
}  // namespace Cascade
