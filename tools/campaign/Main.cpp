#include "campaign/Table.h"
#include "campaign/Worker.h"
#include "engine/core/UserError.h"
#include "playtest/Options.h"

#include <deque>
#include <thread>

namespace Cascade {
namespace {

struct Plan {
    GameOptions options;
    std::uint64_t firstSeed = 1;
    std::size_t seeds = 20;
    std::size_t levels = 0;
    std::size_t jobs = std::max(std::thread::hardware_concurrency(), 1u);
};

/// False if it has only shown the help.
bool Parse(Plan& plan, int argc, char** argv) {
    CommandLine commandLine("campaign", "Plays level after level over many seeds (see docs/campaign.md).",
                            plan.options);
    AddPlaytestOptions(commandLine, plan.options, plan.firstSeed);
    const auto addCount = [&](std::string name, std::string help, std::size_t& count) {
        commandLine.Add(name, "N", help,
                        [&count](const std::string& text) { count = ParseWholeNumber(text, "a count", 1); });
    };
    addCount("--seeds", "How many players, with seeds from --seed up (20)", plan.seeds);
    addCount("--levels", "How many levels each plays (the whole list, and one more)", plan.levels);
    addCount("--jobs", "How many play at once (one to a core)", plan.jobs);
    if (!commandLine.Parse(argc, argv))
        return false;
    if (!plan.options.dataFolder.empty())
        throw UserError("--data-dir cannot be used, as every player starts from a fresh install");
    return true;
}

/// Leaves out the seeds that did not get through, and says which they are.
std::vector<std::vector<Sample>> SurveyEverySeed(const Plan& plan) {
    std::vector<std::vector<Sample>> surveys;
    std::deque<Worker> workers;
    for (std::size_t done = 0; done < plan.seeds; ++done) {
        while (workers.size() < std::min(plan.jobs, plan.seeds - done)) {
            const std::uint64_t seed = plan.firstSeed + done + workers.size();
            workers.emplace_back([&] { return Survey(plan.options, seed, plan.levels); });
        }
        if (std::vector<Sample> survey = workers.front().Collect(); !survey.empty())
            surveys.push_back(std::move(survey));
        else
            Log::Error(Format("Seed {} did not get through.", plan.firstSeed + done));
        workers.pop_front();
    }
    return surveys;
}

bool IsSound(const std::vector<Sample>& survey) {
    return std::ranges::none_of(survey,
                                [](const Sample& sample) { return EscapesIn(sample) + sample.faults; });
}

int RunCampaign(int argc, char** argv) {
    Plan plan;
    if (!Parse(plan, argc, argv))
        return EXIT_SUCCESS;
    Log::Redirect([](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info)
            fmt::print(stderr, "{}\n", message);
    });

    const std::vector<std::vector<Sample>> surveys = SurveyEverySeed(plan);
    fmt::print("{} of {} players got through.\n", surveys.size(), plan.seeds);
    if (!surveys.empty())
        fmt::print("\n{}", TableOf(surveys));
    return surveys.size() == plan.seeds && std::ranges::all_of(surveys, IsSound) ? EXIT_SUCCESS
                                                                                 : EXIT_FAILURE;
}

}  // namespace
}  // namespace Cascade

int main(int argc, char** argv) {
    return Cascade::RunProgram("campaign", [&] { return Cascade::RunCampaign(argc, argv); });
}
