#include "campaign/Survey.h"

#include "framework/levels/LevelSystem.h"
#include "playtest/WayOn.h"
#include "scenes/SharedAssets.h"
#include "services/remote/RemoteKeywords.h"

namespace Cascade {
namespace {

std::vector<Sample> PlayCareer(const GameOptions& options, std::uint64_t seed, std::size_t levels) {
    Playtest game(options, seed);
    GoOnToLevel(game);
    if (levels == 0)
        levels = Shared().levelSystem->GetTotalLevelCount() + 1;

    std::vector<Sample> samples;
    for (int faults = 0; samples.size() < levels; faults = Faults::Count()) {
        Sample& sample = samples.emplace_back(Sample{.stage = PlayStage(game)});
        sample.faults = Faults::Count() - faults;
    }
    return samples;
}

/// On an install of its own, so that the career gains neither pay nor a fail bonus from it.
BotReport PlayAside(GameOptions options, std::uint64_t seed, BotStyle style, Sample& sample) {
    Sdk::RemoteTexts& remote = options.deployment.remote;
    remote[std::string(RemoteKeywords::LevelList.key)] = Format("{}", sample.stage.scene);
    remote[std::string(RemoteKeywords::StartCountUpgradeValue.key)] = Format("{}", sample.stage.burst);

    // With the career's seed alone, every level would get the very same random throws.
    Playtest game(options, seed * 1000 + sample.stage.shownLevel);
    GoOnToLevel(game);
    const BotReport report = Play(game, style);
    sample.faults += Faults::Count();
    return report;
}

}  // namespace

std::vector<Sample> Survey(const GameOptions& options, std::uint64_t seed, std::size_t levels) {
    std::vector<Sample> samples = PlayCareer(options, seed, levels);
    for (Sample& sample : samples) {
        sample.random = PlayAside(options, seed, BotStyle::Random, sample);
        sample.miss = PlayAside(options, seed, BotStyle::Miss, sample);
    }
    return samples;
}

}  // namespace Cascade
