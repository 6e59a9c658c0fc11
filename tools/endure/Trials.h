// What the game must live through; docs/testing.md describes each trial. A trial is run in rounds, each in a
// process of its own, so that a crash or a hang costs one round and names the seed that repeats it.
#pragma once

#include "engine/math/Random.h"
#include "framework/Prelude.h"

#include <filesystem>
#include <map>

namespace Cascade {

using Figures = std::map<std::string, std::int64_t>;

struct Round {
    std::uint64_t seed;
    int size;                      ///< How much to do, in the trial's own unit.
    std::filesystem::path folder;  ///< Empty to begin with, and removed afterwards.
    RandomGenerator chance{seed};
    Figures figures;  ///< Added up over all rounds.

    bool OneIn(int odds) { return chance.Below(odds) == 0; }

    template <class Range>
    auto AnyOf(const Range& choices) {
        return std::begin(choices)[chance.Below(static_cast<int>(std::size(choices)))];
    }
};

/// Fails the round unless it holds.
inline void Expect(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

void EndureTouches(Round& round);
void EndureScreens(Round& round);
void EndureRemoteValues(Round& round);
void EndureStoredValues(Round& round);
void EndureKills(Round& round);
void EndureFullDisk(Round& round);
void EndureReadOnlyFiles(Round& round);
void EndureLoads(Round& round);
void EndureTexts(Round& round);
void EndureLevelFiles(Round& round);

}  // namespace Cascade
