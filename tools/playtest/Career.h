// One player's way through the levels. This player watches no video and spends every coin as it comes, on
// the cheapest upgrade first: the least help that the game gives anyone.
#pragma once

#include "playtest/Bot.h"

namespace Cascade {

/// How one level of a career went.
struct Stage {
    int shownLevel = 0;
    int scene = 0;  ///< The number of its file.
    int countLevel = 0;
    int incomeLevel = 0;
    int burst = 0;  ///< Balls to a clone, on the first try.
    BotReport firstTry;
    float earned = 0;  ///< On the first try.
    int tries = 0;
    int escaped = 0;  ///< On all of them.
};

/// Goes on to the next level, shops, and plays it with aim until it is won. Throws `UserError` if a run does
/// not end, or if the level is lost more often than a player would put up with.
Stage PlayStage(Playtest& game);

}  // namespace Cascade
