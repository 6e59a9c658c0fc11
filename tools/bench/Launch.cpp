/*
 * Times start-up from both ends: MeasureLaunch starts child processes and waits for their output,
 * and ReportLaunch, in the child, draws frames and prints a line at each milestone. The parent
 * goes by the order of the lines and ignores their words, so the child must print nothing else
 * before them.
 */
#include "bench/Launch.h"

#include "bench/Timings.h"
#include "common/ChildProcess.h"
#include "engine/render/Renderer.h"
#include "run/road/RoadHandler.h"

#include <cstdio>

namespace Cascade {
namespace {

void WaitForLine(ChildProcess& game) {
    // Reads one character at a time so as to take nothing beyond the line's end. An empty read
    // counts as a failed start.
    for (std::string letter; letter != "\n";)
        if ((letter = game.Hear(1)).empty())
            throw std::runtime_error("the game did not start");
}

}  // namespace

Figures MeasureLaunch(const std::vector<std::string>& arguments) {
    constexpr int Launches = 5;
    Timings firstPicture, firstLevel;
    for (int i = 0; i < Launches; ++i) {
        std::optional<ChildProcess> child;
        // The outer measurement encloses the inner one, so both times count from the start of the
        // process.
        firstLevel.Measure([&] {
            firstPicture.Measure([&] { WaitForLine(child.emplace(arguments)); });
            WaitForLine(*child);
        });
        if (const auto failure = child->Failure())
            throw std::runtime_error("the game " + *failure);
    }
    return {{"first_picture_ms", firstPicture.Median()}, {"first_level_ms", firstLevel.Median()}};
}

void ReportLaunch(const GameOptions& options) {
    Playtest game(options, /*seed=*/1);
    const auto showUntil = [&](const char* line, const auto& isReached) {
        do {
            game.RunFrame();
            Renderer::Draw();
            Renderer::Finish();
        } while (!isReached());
        std::puts(line);
        // Output to a pipe is normally held back in a buffer, so without the flush the line could
        // arrive long after the moment it marks.
        std::fflush(stdout);
    };
    showUntil("first picture", [] { return true; });
    showUntil("first level", [] { return static_cast<bool>(Find<RoadHandler>()); });
}

}  // namespace Cascade
