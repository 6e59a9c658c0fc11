/*
 * Covers what follows a lost run: the offer to revive for a video, its countdown, and the restart
 * with its interstitial. The parameterized cases repeat the path for each fate an ad can have, and
 * the others check when an offer is repeated and how taps behave as one screen gives way to the
 * next.
 */
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "support/EndingsTest.h"

namespace Cascade {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Where a tap would reach that control now.
std::optional<Vec2> PointOf(std::string_view name) {
    // An empty result means that the control cannot be reached now, so callers use this as a test
    // as well as for the point.
    for (const ReachableControl& control : Ui().ReachableControls())
        if (control.name == name)
            return control.center;
    return std::nullopt;
}

using Losing = EndingsTest;
class LosingByAd : public EndingsByAdTest {};
INSTANTIATE_TEST_SUITE_P(, LosingByAd, EveryAdFate, NameOfFate);

TEST_P(LosingByAd, OnlyAWholeVideoRevivesAndOnlyOnce) {
    Begin();
    PlayUntil(RunState::Lost);
    game->Wait(9);  // The countdown must not run out under the ad.
    PressForAd("revive.accept", GetParam());
    EXPECT_EQ(TakeEventNames().at(0), ReportOf("reviveButton", GetParam()));

    // Only a watched video resumes the run. The second loss then leads to the restart screen with
    // no new offer, where the other fates arrive directly.
    if (GetParam() == AdFate::Watched) {
        game->Wait(2);
        EXPECT_EQ(game->Run(), RunState::Aiming);
        PlayUntil(RunState::Lost);
    }
    WaitFor("fail.restart");
    EXPECT_THAT(game->Controls(), ElementsAre("fail.restart"));
}

TEST_P(LosingByAd, EitherRestartButtonRestartsWhateverTheInterstitialDoes) {
    for (const bool isLocked : {false, true}) {
        options.deployment.remote["revivePanel_isLocked"] = isLocked ? "true" : "false";
        // A stored time that cannot be read must not keep the interstitial from being due.
        Begin([] { Settings().SetString("lastInterstitialUsedTime", "not a time"); });
        PlayUntil(RunState::Lost);
        if (!isLocked)
            Press("revive.close");
        PressForAd(isLocked ? "revive.restart" : "fail.restart", GetParam());
        WaitForLevel();
        EXPECT_EQ(ShownLevel(), 2);
        EXPECT_EQ(TakeEventNames(),
                  std::vector<std::string>(GetParam() == AdFate::NoneReady, "ad_is_not_ready"));
    }
}

TEST_F(Losing, AnInterstitialThatIsNotDueIsPassedOverAndTheOfferIsMadeAfresh) {
    Begin();
    // The first restart brings an ad to skip; the second goes straight on to the level. The revive
    // offer has to appear in both rounds.
    for (const bool isDue : {true, false}) {
        PlayUntil(RunState::Lost);
        WaitFor("revive.accept");
        EXPECT_THAT(game->Controls(), UnorderedElementsAre("revive.accept", "revive.close"));
        Press("revive.close");
        Press("fail.restart");
        if (isDue)
            SkipAd();
        WaitForLevel();
    }
    EXPECT_THAT(TakeEventNames(), ElementsAre("ad_not_shown"));
}

TEST_F(Losing, ATapMeantForTheReviveAsItsCountdownEndsDoesNotRestart) {
    Begin();
    PlayUntil(RunState::Lost);
    WaitFor("revive.accept");
    // The point is saved while the button is still there, because it cannot be looked up after the
    // countdown.
    const Vec2 revive = PointOf("revive.accept").value();
    WaitUntil([] { return !PointOf("revive.accept"); }, "the end of the countdown");
    ASSERT_TRUE(PointOf("fail.restart")) << "in the same place";

    game->Tap(revive);
    game->Wait(1);
    EXPECT_FALSE(Sdk::Get().ads.Showing().has_value());
    EXPECT_EQ(game->Run(), RunState::Lost);

    // The same point works a second later, which shows that the first tap was ignored for its
    // timing and not for its place.
    game->Tap(revive);
    EXPECT_TRUE(Sdk::Get().ads.Showing().has_value())
        << "the restart's interstitial, once the screen was seen";
}

TEST_F(Losing, LockedItOffersAReviveAfterEveryLossUntilTheCountdownRunsOut) {
    options.deployment.remote["revivePanel_isLocked"] = "true";
    Begin();
    PlayUntil(RunState::Lost);
    PressForAd("revive.accept", AdFate::Watched);
    PlayUntil(RunState::Lost);

    game->Wait(Shared().gameConfigs->ReviveProgressDuration() - 0.5f);
    EXPECT_THAT(game->Controls(), UnorderedElementsAre("revive.accept", "revive.restart"));
    // This passes the end of the countdown by 0.1 seconds and then waits out the hold on the new
    // button.
    game->Wait(0.6f + Button::HoldSeconds);
    EXPECT_THAT(game->Controls(), ElementsAre("fail.restart"));
}

}  // namespace
}  // namespace Cascade
