/*
 * Launches a level and checks the heads-up display: labels, settings drawer, restart button, combo
 * counter and progress bar. The tests drive it through shared state, such as the currency, the
 * spawn count and the game events, or through presses by control name, and then let game time pass
 * before reading the widgets. A Ref to the UIHandler doubles as a probe for restarts, because it
 * turns false once the old scene's object is destroyed.
 */
#include "engine/path/RoadPathHandler.h"
#include "engine/render/Texture.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "progression/hud/ComboCounter.h"
#include "progression/hud/LevelProgress.h"
#include "progression/hud/UIHandler.h"
#include "run/GameStatusHandler.h"
#include "run/camera/Follower.h"
#include "run/finish/Finish.h"
#include "scenes/SharedAssets.h"
#include "support/GameTest.h"

namespace Cascade {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using HudTest = GameTest;

// Only reports spawns to the status handler, which is enough for the counter and the combo; no
// ball objects are created here.
void SpawnBalls(int count) {
    for (int i = 0; i < count; ++i)
        GameStatusHandler::Instance->BallSpawned();
}

TEST_F(HudTest, ShowsTheLevelTheBalanceAndTheBallsAndPunchesThemAsTheyChange) {
    LaunchToLevel([] { Settings().SetInt("virtualLevel", 2); });
    const Ref<UIHandler> hud = Find<UIHandler>();
    // The stored level counts from zero, so 2 is displayed as 3. The ball label starts at 1 for
    // the player's own ball, which is why two spawns give 3 below.
    EXPECT_THAT(Ui().VisibleTexts(), testing::IsSupersetOf({"关卡 3", "0.0", "1"}));

    Shared().currency->SetCurrency(20);
    SpawnBalls(2);
    game->Wait(0.05f);

    for (const auto& [label, text] : {std::pair(hud->currencyText, "20.0"), {hud->collectedBallText, "3"}}) {
        EXPECT_EQ(label->text, text);
        EXPECT_GT(label->transform.LocalScale().x, 1);
    }
    // This change starts another punch soon after the last. The scale must still settle at exactly
    // one, so overlapping punches may not add up.
    SpawnBalls(1);
    game->Wait(0.6f);
    EXPECT_THAT(hud->collectedBallText->transform.LocalScale(), IsNear(Vec3::One, 1e-4f));
}

TEST_F(HudTest, TheDrawersTogglesAreStoredAndShownAgainAfterARestart) {
    // Takes the last image below the button as its picture, so the order of the images inside a
    // toggle matters here.
    const auto picture = [](const Button& toggle) {
        return toggle.object.FindAllBelow<UiImage>().back()->sprite;
    };
    LaunchToLevel();
    EXPECT_FALSE(game->CanPress("hud.sound"));
    Press("hud.settings");
    game->Wait(0.3f);
    Press("hud.sound");
    // Two presses bring the haptic toggle back to on, while the single press on sound leaves it
    // off. The test thus sees both pictures after the restart.
    Press("hud.haptic");
    Press("hud.haptic");
    Press("hud.settings");
    EXPECT_FALSE(game->CanPress("hud.sound"));
    EXPECT_EQ(game->Run(), RunState::Waiting) << "none of those touches starts the run";

    LaunchToLevel();

    // The stored 1 belongs to the picture for sound off, so the key must not be read as its name
    // suggests.
    EXPECT_EQ(Settings().GetInt("sfx_Enabled"), 1);
    EXPECT_EQ(picture(*Find<UIHandler>()->soundButton), Sprite("sound_off"));
    EXPECT_EQ(picture(*Find<UIHandler>()->hapticButton), Sprite("vibration_on"));
}

TEST_F(HudTest, ThePrivacyButtonOpensThePublishersViewAndTheShopButtonIsReported) {
    LaunchToLevel();
    Press("hud.settings");
    Press("hud.privacy");
    Press("privacy.close");
    Press("hud.shop");

    EXPECT_THAT(TakeEventNames(), Contains("shop_button_clicked"));
}

TEST_F(HudTest, ARestartWaitsForADueInterstitialAndForNothingElse) {
    LaunchToLevel([] { Settings().SetInt("virtualLevel", 12); });
    Ref<UIHandler> before = Find<UIHandler>();
    // Moving the host's clock by an hour makes an interstitial due without playing for that long.
    game->host.now += std::chrono::hours(1);

    Press("hud.restart");
    game->Wait(1);
    // The old display is still alive a second after the press, because the reload is held until
    // the ad has been dismissed.
    EXPECT_TRUE(before);
    SkipAd();
    EXPECT_FALSE(before);
    EXPECT_THAT(TakeEventNames(), Contains(HasSubstr("restartButton")));

    WaitForLevel();
    before = Find<UIHandler>();
    Press("hud.restart");
    // One frame is enough for a restart that has no ad to wait for.
    game->RunFrame();
    EXPECT_FALSE(before) << "too soon for another interstitial";
}

TEST_F(HudTest, WithNoInterstitialARestartSaysSoAndGoesOn) {
    options.deployment.ads = Sdk::AdMode::Empty;
    LaunchToLevel();
    const Ref<UIHandler> before = Find<UIHandler>();

    Press("hud.restart");
    game->RunFrame();

    EXPECT_FALSE(before);
    EXPECT_THAT(TakeEventNames(),
                AllOf(Contains("ad_is_not_ready"), Not(Contains(HasSubstr("restartButton")))));
}

TEST_F(HudTest, StaysClearOfANotchThatAppears) {
    LaunchToLevel();
    // The safe area starts at 30 and is 1060 high, so it ends at 1090 and leaves the top 80 pixels
    // to the notch. The widgets must end within the 40 pixels below that edge.
    game->host.screen = {{540, 1170}, {0, 30, 540, 1060}};
    game->RunFrame();

    const Ref<UIHandler> hud = Find<UIHandler>();
    for (const UiRect* rect : {&hud->settingButton->rect, &hud->levelText->rect, &hud->currencyText->rect})
        EXPECT_THAT(rect->Frame().ScreenBounds().Max().y, AllOf(testing::Gt(1050), testing::Le(1090)));
}

TEST_F(HudTest, AStreakEndsWithItsGradesMessageAndOnePastTheLastWithTheFirsts) {
    LaunchToLevel();
    // A streak gets the first grade whose limit it does not exceed: 3 falls under 5, 10 still
    // under 10, and 12 under 20. A streak of 25 passes the last limit and wraps round to the first
    // message.
    Shared().gameConfigs->comboInfos = {{5, "first"}, {10, "second", Color::Black}, {20, "third"}};
    const Ref<ComboCounter> combo = Find<ComboCounter>();

    for (const auto& [streak, message] :
         {std::pair(3, "first"), {10, "second"}, {12, "third"}, {25, "first"}}) {
        SpawnBalls(streak);
        game->Wait(3.3f);
        // The count shows the new streak alone, 10 and not 13 in the second round, so it also
        // proves that the streak before has ended.
        EXPECT_EQ(combo->countText->text, std::to_string(streak));
        EXPECT_EQ(combo->countText->gradient.top == Color::Black, streak == 10);
        EXPECT_FALSE(Shows(message));
        game->Wait(0.3f);
        EXPECT_TRUE(Shows(message)) << streak;
        EXPECT_FALSE(combo->content->IsActive());
        game->Wait(1.2f);
        EXPECT_FALSE(Shows(message));
    }
}

TEST_F(HudTest, ABallDuringTheFadeKeepsTheStreakGoing) {
    LaunchToLevel();
    const Ref<ComboCounter> combo = Find<ComboCounter>();
    SpawnBalls(4);
    game->Wait(3.3f);
    // Confirms that the fade has begun; otherwise the next ball would not test a rescue.
    ASSERT_LT(combo->canvasGroup->alpha, 1);

    SpawnBalls(1);
    game->Wait(1);

    EXPECT_EQ(combo->countText->text, "5");
    EXPECT_EQ(combo->canvasGroup->alpha, 1);
}

TEST_F(HudTest, TheProgressBarFollowsTheRigUntilABallEntersTheFinish) {
    LaunchToLevel();
    const RoadPath& road = Find<RoadPathHandler>()->path;
    const float finish = road.ClosestDistance(Find<Finish>()->transform.Position());
    const auto fillWithRigAt = [&](float distance) {
        // The follower is disposed first so that it does not move the rig away from the position
        // set here.
        Find<Follower>()->Dispose();
        Find<Follower>()->transform.SetPosition(road.PointAt(distance));
        game->Wait(0.1f);
        return Find<LevelProgress>()->progressBar->Fill();
    };
    EXPECT_EQ(fillWithRigAt(40), 0) << "before the run starts";

    Shared().gameManager->StartGame();
    EXPECT_NEAR(fillWithRigAt(10), 0, 1e-3f);
    // The bar reads zero at distance 10, so a rig at 40 has covered 30 of a span that is 10 longer
    // than the distance to the finish.
    EXPECT_NEAR(fillWithRigAt(40), 30 / (finish + 10), 1e-3f);

    Shared().onTriggerFinish->Raise();
    // The rig is at 40 as before, so the full bar comes from the finish event and not from the
    // position.
    EXPECT_EQ(fillWithRigAt(40), 1);
}

}  // namespace
}  // namespace Cascade
