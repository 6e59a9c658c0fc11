/*
 * Plays the campaign once per seed, each in a child process, and prints a table of the results.
 * `Parse` fills the plan, `SurveyEverySeed` keeps up to `jobs` children going and turns the bytes
 * they send back into samples, and `RunCampaign` prints them. The exit code tells a script whether
 * every seed got through without a fault or an escaped ball.
 */
#include "campaign/Table.h"
#include "common/ChildProcess.h"
#include "common/Options.h"
#include "engine/core/UserError.h"

#include <cstring>
#include <deque>
#include <thread>

namespace Cascade {
namespace {

struct Plan {
    GameOptions options;
    std::uint64_t firstSeed = 1;
    int seeds = 20;
    // Stays 0 unless `--levels` is given, as `AddCount` takes nothing below 1. `Survey` reads 0 as
    // the whole list and one more.
    int levels = 0;
    // `hardware_concurrency` may give 0 when it cannot tell, hence the floor of 1.
    int jobs = std::max<int>(std::thread::hardware_concurrency(), 1);
};

/// False if it has only shown the help.
bool Parse(Plan& plan, int argc, char** argv) {
    CommandLine commandLine("campaign", "Plays level after level over many seeds (see docs/campaign.md).",
                            plan.options);
    AddPlaytestOptions(commandLine, plan.options, plan.firstSeed);
    AddCount(commandLine, "--seeds", "How many players, with seeds from --seed up (20)", plan.seeds);
    AddCount(commandLine, "--levels", "How many levels each plays (the whole list, and one more)",
             plan.levels);
    AddCount(commandLine, "--jobs", "How many play at once (one to a core)", plan.jobs);
    if (!commandLine.Parse(argc, argv))
        return false;
    if (!plan.options.dataFolder.empty())
        throw UserError("--data-dir cannot be used, as every player starts from a fresh install");
    return true;
}

// Samples pass from a worker as they lie in its memory.
static_assert(std::is_trivially_copyable_v<Sample>);

std::string_view BytesOf(const std::vector<Sample>& samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample)};
}

std::vector<Sample> SamplesIn(std::string_view bytes) {
    std::vector<Sample> samples(bytes.size() / sizeof(Sample));
    // Copied rather than cast, as the text's bytes need not be aligned for a `Sample`.
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Sample));
    return samples;
}

/// Leaves out the seeds that did not get through, and says which they are.
std::vector<std::vector<Sample>> SurveyEverySeed(const Plan& plan) {
    std::vector<std::vector<Sample>> surveys;
    std::deque<ChildProcess> workers;
    for (int done = 0; done < plan.seeds; ++done) {
        // Tops the workers up after each one that is finished with, but never beyond the seeds
        // that are left: with 18 of 20 done, at most two run.
        while (std::ssize(workers) < std::min(plan.jobs, plan.seeds - done)) {
            // The front worker always has seed `firstSeed + done`, and the rest follow in order.
            // From seed 1 with four jobs, the first pass starts 1 to 4; once one is done, three
            // still run and the next gets 1 + 1 + 3 = 5.
            const std::uint64_t seed = plan.firstSeed + done + workers.size();
            workers.emplace_back([&](const ChildProcess::Tell& tell) {
                tell(BytesOf(Survey(plan.options, seed, plan.levels)));
            });
        }
        // Must come before `Failure`, which waits for the end: a child with more to say than the
        // pipe holds would never get there unless it is read.
        const std::string told = workers.front().HearTheRest();
        if (const auto failure = workers.front().Failure())
            Log::Error(Format("Seed {} did not get through: its game {}.", plan.firstSeed + done, *failure));
        else
            surveys.push_back(SamplesIn(told));
        workers.pop_front();
    }
    return surveys;
}

bool IsSound(const std::vector<Sample>& survey) {
    // The sum counts as true unless it is 0, so a single escape or fault at any level is enough to
    // fail the survey.
    return std::ranges::none_of(survey,
                                [](const Sample& sample) { return EscapesIn(sample) + sample.faults; });
}

int RunCampaign(int argc, char** argv) {
    Plan plan;
    if (!Parse(plan, argc, argv))
        return EXIT_SUCCESS;
    // Set before any worker is forked, so that the children inherit it. Information is dropped,
    // and the rest goes to standard error, away from the table.
    Log::Redirect([](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info)
            fmt::print(stderr, "{}\n", message);
    });

    const std::vector<std::vector<Sample>> surveys = SurveyEverySeed(plan);
    fmt::print("{} of {} players got through.\n", surveys.size(), plan.seeds);
    if (!surveys.empty())
        fmt::print("\n{}", TableOf(surveys));
    // With no surveys at all `all_of` would be true, but the count then falls short of `seeds`,
    // which is at least 1.
    return std::ssize(surveys) == plan.seeds && std::ranges::all_of(surveys, IsSound) ? EXIT_SUCCESS
                                                                                      : EXIT_FAILURE;
}

}  // namespace
}  // namespace Cascade

int main(int argc, char** argv) {
    return Cascade::RunProgram("campaign", [&] { return Cascade::RunCampaign(argc, argv); });
}
