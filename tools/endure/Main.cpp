/*
 * Runs the chosen trials one after another, each as a series of seeded rounds, and prints one JSON
 * line of summed figures per trial. RunRounds gives each round its own child process and temporary
 * folder, keeps up to the allowed number going side by side, and polls them until they have ended.
 * A child sends its figures back as JSON text, which AddTo sums by name. A failed round loses its
 * figures and turns the exit code into a failure, but the remaining rounds and trials still run.
 */
#include "common/ChildProcess.h"
#include "common/Options.h"
#include "endure/Trials.h"
#include "engine/core/UserError.h"
#include "engine/host/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <list>
#include <thread>

#include <unistd.h>

namespace Cascade {
namespace {

struct Trial {
    std::string_view name;
    void (*endure)(Round&);
    int fullCount;
    // The largest share of the count that one child takes: 12,000 touches make rounds of 5,000,
    // 5,000 and 2,000.
    int roundSize;
};

constexpr Trial Trials[] = {
    {"touches", EndureTouches, 500'000, 5'000},
    {"screens", EndureScreens, 500'000, 5'000},
    {"remote", EndureRemoteValues, 200'000, 1'000},
    {"stored", EndureStoredValues, 200'000, 1'000},
    {"kills", EndureKills, 200, 5},
    {"full", EndureFullDisk, 20, 1},
    {"readonly", EndureReadOnlyFiles, 20, 1},
    {"loads", EndureLoads, 500, 500},
    {"texts", EndureTexts, 1'000'000, 10'000},
    {"levels", EndureLevelFiles, 10'000, 20},
};

struct Plan {
    std::vector<std::string> chosen;  ///< Empty for every trial.
    // Zero leaves each trial its own fullCount.
    int count = 0;
    std::uint64_t firstSeed = 1;
    int jobs = 1;
    int patience = 1200;  ///< Seconds that a round may take.
};

/// A round that is under way.
struct Attempt {
    // The printed command repeats just this round, as a count no larger than the round size makes
    // a single round with that seed.
    Attempt(const Trial& trial, std::uint64_t seed, int size, int patience)
        : rerun(Format("endure {} --seed {} --count {}", trial.name, seed, size)),
          process([&](const ChildProcess::Tell& tell) {
              // The alarm signal ends a child that hangs; the parent keeps no timer of its own.
              alarm(patience);
              Log::Redirect([](Log::Level, std::string_view line) {
                  if (line.starts_with("fault in"))
                      std::cerr << line << std::endl;
              });
              Round round{seed, size, folder.path};
              trial.endure(round);
              tell(nlohmann::json(round.figures).dump());
          }) {}

    /// Once it has ended.
    void AddTo(Figures& total) {
        ++total["rounds"];
        if (const auto failure = process.Failure()) {
            ++total["failed"];
            std::cerr << Format("`{}` {}", rerun, *failure) << std::endl;
            return;
        }
        for (const auto& [name, figure] : nlohmann::json::parse(process.HearTheRest()).get<Figures>())
            total[name] += figure;
    }

    std::string rerun;
    // Declared before the process, so that it exists when the child starts and outlives the
    // process object.
    TemporaryFolder folder;
    ChildProcess process;
};

Figures RunRounds(const Trial& trial, const Plan& plan) {
    // Endure reads "failed" with at(), which throws if the name is missing, so it must be there
    // even when no round fails.
    Figures total{{"failed", 0}};
    // A list keeps its elements in place while others come and go, so an Attempt never has to be
    // moved.
    std::list<Attempt> attempts;
    std::uint64_t seed = plan.firstSeed;
    for (int left = plan.count > 0 ? plan.count : trial.fullCount; left > 0 || !attempts.empty();) {
        // The last subtraction may take the rest below zero, which ends the loop just as zero
        // does.
        for (; left > 0 && std::ssize(attempts) < plan.jobs; left -= trial.roundSize)
            attempts.emplace_back(trial, seed++, std::min(left, trial.roundSize), plan.patience);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        attempts.remove_if([&](Attempt& attempt) {
            const bool hasEnded = attempt.process.HasEnded();
            if (hasEnded)
                attempt.AddTo(total);
            return hasEnded;
        });
    }
    return total;
}

/// False if it has only shown the help.
bool Parse(Plan& plan, int argc, char** argv) {
    CommandLine commandLine("endure", "Puts the game through its endurance trials (see docs/testing.md).");
    commandLine.Add("trials", "NAME...", "All of them, if none is named", [&](const std::string& name) {
        if (std::ranges::count(Trials, name, &Trial::name) == 0)
            throw UserError(Format("there is no trial called \"{}\"", name));
        plan.chosen.push_back(name);
    });
    AddSeed(commandLine, "Of the first round; the others count on from it", plan.firstSeed);
    AddCount(commandLine, "--count", "Of frames, kills, loads or inputs, in place of the full number",
             plan.count);
    AddCount(commandLine, "--jobs", "Rounds to run side by side", plan.jobs);
    AddCount(commandLine, "--patience", "Seconds after which a round counts as hung", plan.patience);
    return commandLine.Parse(argc, argv);
}

int Endure(int argc, char** argv) {
    Plan plan;
    if (!Parse(plan, argc, argv))
        return EXIT_SUCCESS;

    bool hasEndured = true;
    // The table sets the order, and a name given twice still runs once.
    for (const Trial& trial : Trials) {
        if (!plan.chosen.empty() && std::ranges::count(plan.chosen, trial.name) == 0)
            continue;
        const Figures figures = RunRounds(trial, plan);
        hasEndured &= figures.at("failed") == 0;
        std::cout << nlohmann::json{{trial.name, figures}} << std::endl;
    }
    return hasEndured ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Cascade

int main(int argc, char** argv) {
    return Cascade::RunProgram("endure", [&] { return Cascade::Endure(argc, argv); });
}
