#include "support/EndingsTest.h"

namespace Cascade {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Losing = EndingsTest;
class LosingByAd : public EndingsByAdTest {};
INSTANTIATE_TEST_SUITE_P(, LosingByAd, EveryAdFate, NameOfFate);

TEST_P(LosingByAd, OnlyAWholeVideoRevivesAndOnlyOnce) {
    Begin();
    PlayUntil(RunState::Lost);
    game->Wait(9);  // The countdown must not run out under the ad.
    PressForAd("revive.accept", GetParam());
    EXPECT_EQ(TakeEventNames().at(0), ReportOf("reviveButton", GetParam()));

    if (GetParam() == AdFate::Watched) {
        game->Wait(2);
        EXPECT_EQ(game->Run(), RunState::Aiming);
        PlayUntil(RunState::Lost);
    }
    EXPECT_THAT(game->Controls(), ElementsAre("fail.restart"));
}

TEST_P(LosingByAd, EitherRestartButtonRestartsWhateverTheInterstitialDoes) {
    for (const bool isLocked : {false, true}) {
        options.deployment.remote["revivePanel_isLocked"] = isLocked ? "true" : "false";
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
    for (const bool isDue : {true, false}) {
        PlayUntil(RunState::Lost);
        EXPECT_THAT(game->Controls(), UnorderedElementsAre("revive.accept", "revive.close"));
        Press("revive.close");
        Press("fail.restart");
        if (isDue)
            SkipAd();
        WaitForLevel();
    }
    EXPECT_THAT(TakeEventNames(), ElementsAre("ad_not_shown"));
}

TEST_F(Losing, LockedItOffersAReviveAfterEveryLossUntilTheCountdownRunsOut) {
    options.deployment.remote["revivePanel_isLocked"] = "true";
    Begin();
    PlayUntil(RunState::Lost);
    PressForAd("revive.accept", AdFate::Watched);
    PlayUntil(RunState::Lost);

    game->Wait(Shared().gameConfigs->ReviveProgressDuration() - 0.5f);
    EXPECT_THAT(game->Controls(), UnorderedElementsAre("revive.accept", "revive.restart"));
    game->Wait(0.6f);
    EXPECT_THAT(game->Controls(), ElementsAre("fail.restart"));
}

}  // namespace
}  // namespace Cascade
