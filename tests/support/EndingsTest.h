#pragma once

#include "engine/storage/Settings.h"
#include "playtest/Bot.h"
#include "scenes/SharedAssets.h"
#include "sdk/Services.h"
#include "support/GameTest.h"

namespace Cascade {

/// The ways in which asking for an ad can go.
enum class AdFate { Watched, ClosedEarly, FailsToShow, NoneReady };

/// Every level is the first one over again, numbered from 2 so that interstitials are due, and no prompt
/// opens.
class EndingsTest : public GameTest {
protected:
    EndingsTest() {
        options.deployment.remote = {{"android_level_list", "1"},
                                     {"show_upgradeRewardPopup_per_level", "0"},
                                     {"android_forcedUpgrade_per_level", "0"},
                                     {"level_required_to_show_rate", "1000"}};
    }

    void Begin(const std::function<void()>& prepare = [] {}) {
        LaunchToLevel([&] {
            Settings().SetInt("virtualLevel", 1);
            Settings().SetInt("upgrade_tutorial", 1);
            prepare();
        });
    }

    void PlayUntil(RunState end) {
        if (Play(*game, end == RunState::Won ? BotStyle::Aimed : BotStyle::Miss).run != end)
            throw std::runtime_error("the run did not end as the test needs");
        game->TakeRecords();
    }

    /// Taps through the leaderboard.
    void ReachSuccessScreen() {
        WaitFor("leaderboard.skip");
        while (game->CanPress("leaderboard.skip"))
            game->Press("leaderboard.skip");
    }

    /// Presses a button that asks for an ad, and sees the ad through.
    void PressForAd(std::string_view control, AdFate fate) {
        WaitFor(control);
        if (fate == AdFate::FailsToShow || fate == AdFate::NoneReady)
            Sdk::Get().ads.SetMode(fate == AdFate::NoneReady ? Sdk::AdMode::Empty : Sdk::AdMode::Failing);
        game->Press(control);
        if (fate == AdFate::Watched)
            WatchAd();
        else if (fate == AdFate::ClosedEarly)
            SkipAd();
        else
            game->Wait(0.1f);
    }

    /// The event that reports how a rewarded button fared.
    static std::string ReportOf(std::string_view button, AdFate fate) {
        constexpr const char* Words[] = {"success", "canceled", "failed"};
        return fate == AdFate::NoneReady ? "ad_is_not_ready"
                                         : Format("RW_{}_{}", button, Words[static_cast<int>(fate)]);
    }

    static int ShownLevel() { return LevelSystem::GetLevelIndex(); }
};

class EndingsByAdTest : public EndingsTest, public testing::WithParamInterface<AdFate> {};

inline const auto EveryAdFate =
    testing::Values(AdFate::Watched, AdFate::ClosedEarly, AdFate::FailsToShow, AdFate::NoneReady);

inline std::string NameOfFate(const testing::TestParamInfo<AdFate>& info) {
    constexpr const char* Names[] = {"Watched", "ClosedEarly", "FailsToShow", "NoneReady"};
    return Names[static_cast<int>(info.param)];
}

}  // namespace Cascade
