/*
 * Finds a way to the next level by looking at the screen, doing one thing and waiting a moment
 * before looking again. Each look tries offers first, if they are wanted, then the controls that
 * close or decline something, and only then the upgrades or the run itself. The names of the
 * pressed controls gather in the Traveller and are the answer.
 */
#include "playtest/WayOn.h"

#include "engine/core/UserError.h"
#include "engine/input/Touch.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Bot.h"
#include "sdk/Services.h"

#include <fmt/ranges.h>

namespace Cascade {
namespace {

constexpr float GlanceSeconds = 0.1f;
constexpr int MostGlances = 1200;  ///< Two minutes outside the runs, which have a limit of their own.

constexpr std::array OfferControls{"upgradeReward.claim", "skinReward.claim", "success.claim",
                                   "revive.accept"};
// The order is the order of preference: where several are within reach, the earliest here is
// pressed.
constexpr std::array WaysOut{"ad.close",         "privacy.close",    "consent.decline",     "push.deny",
                             "creative.Hide",    "rate.later",       "upgradeReward.close", "shop.close",
                             "leaderboard.skip", "skinReward.close", "success.close",       "revive.close",
                             "revive.restart",   "fail.restart"};
constexpr std::array UpgradeControls{"upgrade.count", "upgrade.income", "upgrade.direction"};

class Traveller {
public:
    Traveller(Playtest& game, Offers offers) : game(game), offers(offers) {}

    /// Does the one thing that the screen asks for. False once there is nothing left to do.
    bool Act() {
        // Comes before the ways out, or the video would be closed before its reward. While the
        // video runs, this only reports that there is more to do.
        if (offers == Offers::Accept && (IsVideoUnfinished() || AcceptOffer()))
            return true;
        if (PressFirstOf(WaysOut))
            return true;

        const RunState run = game.Run();
        // Nothing under the middle of the screen means that the road is open to touches.
        const bool isRoadFree = !Ui().HitTest(game.host.screen.size / 2);
        if (run == RunState::Waiting && !isRoadFree)
            PressUpgrades();
        else if ((run == RunState::Aiming || run == RunState::Rolling) && isRoadFree)
            Play(game, BotStyle::Aimed);
        return run != RunState::Waiting || !isRoadFree;
    }

    std::vector<std::string> pressed;

private:
    static bool IsVideoUnfinished() { return Sdk::Get().ads.SecondsUntilReward() > 0; }

    /// An offer that is still there after it was taken has no video behind it.
    bool AcceptOffer() {
        std::vector<const char*> untried(OfferControls.begin(), OfferControls.end());
        // Compares text, not pointers, as the pressed names are strings. Each offer is thus taken
        // at most once, and after that the ways out can close it.
        std::erase_if(untried, [&](const char* offer) { return std::ranges::count(pressed, offer) > 0; });
        return PressFirstOf(untried);
    }

    /// A forced prompt leaves all of them within reach, and heeds one.
    void PressUpgrades() {
        // Tried one after another, with the middle of the screen tested before each, so that no
        // more are pressed once the prompt has gone.
        for (const char* upgrade : UpgradeControls)
            if (Ui().HitTest(game.host.screen.size / 2))
                PressFirstOf({&upgrade, 1});
    }

    bool PressFirstOf(std::span<const char* const> wanted) {
        const std::vector<std::string> controls = game.Controls();
        const auto found = std::ranges::find_first_of(wanted, controls);
        if (found == wanted.end())
            return false;
        game.Press(*found);
        // Only the last name is compared, so presses of a, a, b, a are kept as a, b, a.
        if (pressed.empty() || pressed.back() != *found)
            pressed.emplace_back(*found);
        return true;
    }

    Playtest& game;
    Offers offers;
};

}  // namespace

std::vector<std::string> GoOnToLevel(Playtest& game, Offers offers) {
    // The list is read afresh each time, because Up runs a frame and the finger leaves the list.
    while (!Touch().Fingers().empty())
        game.Up(Touch().Fingers().front().id);

    Traveller traveller(game, offers);
    for (int glances = 0; traveller.Act(); ++glances) {
        // Play counts as a single glance however long it takes, so a long run does not use up the
        // limit.
        if (glances == MostGlances)
            throw UserError(Format("there is no way on: the run is {}, and the controls are {}",
                                   NameOf(game.Run()), game.Controls()));
        game.Wait(GlanceSeconds);
    }
    return traveller.pressed;
}

}  // namespace Cascade
