// Two taps in the same frame or the next, on every pair of a screen's buttons, in every ad mode.
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "playtest/WayOn.h"
#include "run/GameStatusHandler.h"
#include "scenes/SharedAssets.h"
#include "support/GameLevelTest.h"

namespace Cascade {
namespace {

// The point in a level at which the buttons turn up. ReachTheButtons has a different way to bring
// about each one.
enum class Moment { Start, Prompt, Win, Loss };

struct Situation {
    // Becomes the first half of the test's name, so it must be unique and made of characters
    // GoogleTest accepts there.
    std::string name;
    Moment moment;
    // These must be pressable at the same time, because ReachTheButtons waits for the whole list.
    std::vector<std::string> buttons;
    std::string wayIn;  ///< Pressed until the buttons are there.
    // Takes precedence over the settings shared by the situations.
    Sdk::RemoteTexts remote;
};

// GoogleTest finds this by its name and argument type, and then reports a failing parameter by
// name instead of as raw bytes.
void PrintTo(const Situation& situation, std::ostream* out) {
    *out << situation.name;
}

// An empty way in means that the buttons come up by themselves. Fail has to be reached through
// Revive, by closing it first.
const Situation Situations[] = {
    {"Start", Moment::Start, {"upgrade.count", "hud.shop", "hud.restart"}, "hud.settings"},
    {"ForcedUpgrade",
     Moment::Prompt,
     {"upgrade.count", "upgrade.income"},
     "",
     {{"android_forcedUpgrade_per_level", "1"}, {"force_upgrade_session_limit", "99"}}},
    {"RewardPopup",
     Moment::Prompt,
     {"upgradeReward.claim", "upgradeReward.close"},
     "",
     {{"show_upgradeRewardPopup_per_level", "1"},
      {"reward_popup_session_limit", "99"},
      {"reward_upgrade_show_limit", "99"}}},
    {"Success", Moment::Win, {"success.claim", "success.close"}, "leaderboard.skip"},
    {"SkinReward",
     Moment::Win,
     {"skinReward.claim", "skinReward.close"},
     "",
     {{"android_skin_reward_levels", "1-1"}}},
    {"Revive", Moment::Loss, {"revive.accept", "revive.close"}},
    {"LockedRevive",
     Moment::Loss,
     {"revive.accept", "revive.restart"},
     "",
     {{"revivePanel_isLocked", "true"}}},
    {"Fail", Moment::Loss, {"fail.restart"}, "revive.close"}};

class Impatience : public GameLevelTest,
                   public testing::WithParamInterface<std::tuple<Situation, std::string>> {
protected:
    // The ad mode and remote settings must be in place before LaunchLevel, which starts the game
    // with them.
    Impatience() {
        options.deployment.ads = Sdk::ParseAdMode(std::get<1>(GetParam())).value();
        options.deployment.remote = situation.remote;
        // Inserting leaves keys that are already there untouched, so SkinReward keeps its own
        // "1-1" and the other situations get "1-1000".
        options.deployment.remote.insert({{"interstitial_interval", "0"},
                                          {"fail_interstitial_interval", "0"},
                                          {"visible_time_for_close_button", "0"},
                                          {"level_required_to_show_rate", "1000"},
                                          {"android_skin_reward_levels", "1-1000"}});
        LaunchLevel(R"({"road": [{"length": 30, "width": 8}], "clones": [{"distance": 20}]})");
        GoOnToLevel(*game);
    }

    // Runs again before every pair of taps, since the previous pair may have bought an upgrade or
    // used up the reward.
    void MakePromptsDue() {
        Settings().SetInt("UPGRADE_REWARD_USED", 0);
        Settings().SetInt("last_upgrade_purchased_level", 0);
        Settings().SetInt("upgrade_tutorial", 1);
        Shared().currency->SetCurrency(10'000);
        // The restart comes after the changes above so that the new start of the level sees them.
        Shared().levelLoader->RestartLevel();
        game->Wait(0.1f);
        // A control under the middle of the screen shows that a prompt is up. A failure here
        // leaves this helper only, and the caller carries on.
        ASSERT_TRUE(Ui().HitTest(game->host.screen.size / 2)) << "no prompt covers the road";
    }

    void ReachTheButtons() {
        if (situation.moment == Moment::Prompt) {
            MakePromptsDue();
        } else if (situation.moment != Moment::Start) {
            game->Tap(game->host.screen.size / 2);
            // Win and loss end through the same LevelCompleted call. Raising the finish event
            // first is what makes it a win.
            if (situation.moment == Moment::Win)
                Shared().onTriggerFinish->Raise();
            GameStatusHandler::Instance->LevelCompleted();
        }
        const auto areThere = [&] {
            return std::ranges::all_of(situation.buttons,
                                       [&](const auto& name) { return game->CanPress(name); });
        };
        // Presses the way in at most ten times, half a second apart, and only while it can be
        // pressed. Giving up is not reported here: PlaceOf then throws for the button that is
        // missing.
        for (int tries = 0; tries < 10 && !game->WaitUntil(areThere, 0.5f); ++tries)
            if (game->CanPress(situation.wayIn))
                game->Press(situation.wayIn);
        game->Wait(0.3f);
    }

    static Vec2 PlaceOf(std::string_view button) {
        for (const ReachableControl& control : Ui().ReachableControls())
            if (control.name == button)
                return control.center;
        throw std::runtime_error(Format("{} is out of reach", button));
    }

    // In one frame, both taps are sent before the game runs at all. Otherwise a frame runs after
    // each tap, so the second meets whatever the first has changed.
    void TapTwice(Vec2 first, Vec2 second, bool isInOneFrame) {
        for (const Vec2 point : {first, second}) {
            game->host.Send(FingerEvent{FingerEvent::Phase::Down, point});
            game->host.Send(FingerEvent{FingerEvent::Phase::Up, point});
            if (!isInOneFrame)
                game->RunFrame();
        }
        game->Wait(0.1f);
    }

    // Initialised before the constructor's body, which already reads it.
    const Situation& situation = std::get<0>(GetParam());
};

TEST_P(Impatience, NeitherStrandsThePlayerNorSkipsALevel) {
    int wins = 0;
    Shared().onGameWon->Subscribe(owner, [&] { ++wins; });
    // The pairs include a button with itself and both orders of two buttons, so three buttons give
    // 9 pairs and, with both timings, 18 rounds.
    for (const std::string& first : situation.buttons)
        for (const std::string& second : situation.buttons)
            for (const bool isInOneFrame : {true, false}) {
                SCOPED_TRACE(
                    Format("{}, then {} in {} frame", first, second, isInOneFrame ? "the same" : "the next"));
                ReachTheButtons();
                // Both places are looked up before the first tap. The second tap therefore lands
                // where its button was, even if that button has gone by then.
                TapTwice(PlaceOf(first), PlaceOf(second), isInOneFrame);
                GoOnToLevel(*game);
                // The level index may advance once per win and not otherwise: after three wins it
                // must be 4, however many rounds were lost or restarted. Stopping at the first
                // mismatch matters, as later rounds build on this count.
                ASSERT_EQ(LevelSystem::GetLevelIndex(), 1 + wins);
            }
}

// Eight situations in five ad modes make 40 tests, with names such as Start_local.
INSTANTIATE_TEST_SUITE_P(, Impatience,
                         testing::Combine(testing::ValuesIn(Situations),
                                          testing::Values("local", "empty", "failing", "late", "silent")),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace Cascade
