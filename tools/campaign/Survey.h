// What one seed makes of the campaign: a whole career, and at each of its levels what bad play would have
// come to with the same balls.
#pragma once

#include "playtest/Career.h"

namespace Cascade {

struct Sample {
    Stage stage;
    BotReport random;
    BotReport miss;
    int faults = 0;
};

/// A sample for each of the first `levels` levels played, or for the whole list and one more if that is 0.
/// Throws `UserError` as `PlayStage` does.
std::vector<Sample> Survey(const GameOptions& options, std::uint64_t seed, std::size_t levels);

}  // namespace Cascade
