/*
 * Reads the command line, runs the chosen trials in a fixed order and prints their figures
 * together as one JSON object. The same program also serves as the child of the launch trial, and
 * then it only reports its own start-up. Figures are gathered in one list and printed at the very
 * end, so a trial that throws leaves none of them printed.
 */
#include "app/CommandLine.h"
#include "bench/Launch.h"
#include "bench/Trials.h"
#include "engine/core/UserError.h"

#include <fmt/format.h>

#include <set>

namespace Cascade {
namespace {

const std::set<std::string> AllTrials{"launch", "drawing", "crowd", "pile"};

void Print(const Figures& figures) {
    std::vector<std::string> fields;
    // Rounds to three decimals: 16.66667 becomes 16667 and then 16.667.
    for (const auto& [name, value] : figures)
        fields.push_back(Format("  \"{}\": {}", name, std::round(value * 1000) / 1000));
    fmt::print("{{\n{}\n}}\n", fmt::join(fields, ",\n"));
}

int RunBench(int argc, char** argv) {
    GameOptions options;
    Outfit outfit;
    std::set<std::string> trials;
    std::filesystem::path picture;
    bool isLaunchedForTiming = false;
    CommandLine commandLine("bench", "Measures the game's speed (see docs/performance.md).", options);
    commandLine.Add("--only", "TRIAL", "launch, drawing, crowd or pile; may be given many times",
                    [&](const std::string& trial) {
                        // Checked here because a misspelt name would otherwise match no trial and
                        // simply give an empty result.
                        if (!AllTrials.contains(trial))
                            throw UserError(Format("there is no trial called \"{}\"", trial));
                        trials.insert(trial);
                    });
    commandLine.Add("--skin", "KEY", "The balls' skin, by its save key",
                    [&](const std::string& key) { outfit.skin = key; });
    commandLine.Add("--costume", "KEY", "A costume for the balls, by its save key",
                    [&](const std::string& key) { outfit.costume = key; });
    commandLine.Add("--shot", "FILE", "Saves a picture of the crowd that is drawn",
                    [&](const std::string& file) { picture = file; });
    commandLine.AddSwitch("--child", "For the launch trial's own use", isLaunchedForTiming);
    if (!commandLine.Parse(argc, argv))
        return EXIT_SUCCESS;
    if (isLaunchedForTiming) {
        ReportLaunch(options);
        return EXIT_SUCCESS;
    }

    Figures figures;
    const auto run = [&](const std::string& trial, const auto& measure) {
        // No --only at all leaves the set empty, which means that every trial runs.
        if (trials.empty() || trials.contains(trial))
            std::ranges::copy(measure(), std::back_inserter(figures));
    };
    // The child gets the same arguments, and so the same options. The added switch makes it return
    // before the trials, which keeps it from starting children in turn.
    std::vector<std::string> again(argv, argv + argc);
    again.push_back("--child");
    run("launch", [&] { return MeasureLaunch(again); });
    // Built after the launch trial, so this process has no game of its own while the children are
    // timed. It is built even when only that trial was asked for, and an unknown skin or costume
    // is not reported until here.
    Arena arena(options, outfit);
    // Drawing comes first, so that its peak of memory is the game's alone.
    run("drawing", [&] { return MeasureDrawing(arena, picture); });
    run("crowd", [&] { return MeasureCrowd(arena); });
    run("pile", [&] { return MeasurePile(arena); });
    Print(figures);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Cascade

int main(int argc, char** argv) {
    return Cascade::RunProgram("bench", [&] { return Cascade::RunBench(argc, argv); });
}
