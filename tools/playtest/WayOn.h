// The way from any screen to the next level, found as a player finds it: by what there is to press.
#pragma once

#include "playtest/Playtest.h"

namespace Cascade {

/// What to do where a video is offered for a bonus, a skin, an upgrade or a revive.
enum class Offers { Decline, Accept };

/// Until a level is waiting for its first touch with nothing over the road; at once if one is. It lifts every
/// finger, sits through ads, says no to questions, closes what is open, buys what a prompt insists on, and
/// plays a run that is under way to its end. Answers the controls that it pressed, in order, a volley on one
/// as one. Throws `UserError` if there is no way on.
std::vector<std::string> GoOnToLevel(Playtest& game, Offers offers = Offers::Decline);

}  // namespace Cascade
