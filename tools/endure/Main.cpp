#include "app/CommandLine.h"
#include "endure/ChildProcess.h"
#include "endure/Trials.h"
#include "engine/core/UserError.h"
#include "engine/host/TemporaryFolder.h"

#include <CLI/CLI.hpp>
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
    int count = 0;
    std::uint64_t firstSeed = 1;
    std::size_t jobs = 1;
    unsigned patience = 1200;  ///< Seconds that a round may take.
};

/// A round that is under way.
struct Attempt {
    Attempt(const Trial& trial, std::uint64_t seed, int size, unsigned patience)
        : rerun(Format("endure {} --seed {} --count {}", trial.name, seed, size)),
          process([&](const ChildProcess::Tell& tell) {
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
    TemporaryFolder folder;
    ChildProcess process;
};

Figures RunRounds(const Trial& trial, const Plan& plan) {
    Figures total{{"failed", 0}};
    std::list<Attempt> attempts;
    std::uint64_t seed = plan.firstSeed;
    for (int left = plan.count > 0 ? plan.count : trial.fullCount; left > 0 || !attempts.empty();) {
        for (; left > 0 && attempts.size() < plan.jobs; left -= trial.roundSize)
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

int Endure(int argc, char** argv) {
    std::vector<std::string> names, chosen;
    for (const Trial& trial : Trials)
        names.emplace_back(trial.name);
    Plan plan;
    CLI::App parser("Puts the game through its endurance trials (see docs/testing.md).", "endure");
    parser.add_option("trials", chosen, "All of them, if none is named")->check(CLI::IsMember(names));
    parser.add_option("--count", plan.count,
                      "Of frames, kills, loads or inputs, in place of the full number");
    parser.add_option("--seed", plan.firstSeed, "Of the first round; the others count on from it");
    parser.add_option("--jobs", plan.jobs, "Rounds to run side by side")->check(CLI::PositiveNumber);
    parser.add_option("--patience", plan.patience, "Seconds after which a round counts as hung");
    CLI11_PARSE(parser, argc, argv);

    bool hasEndured = true;
    for (const Trial& trial : Trials) {
        if (!chosen.empty() && std::ranges::count(chosen, trial.name) == 0)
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
