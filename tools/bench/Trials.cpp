/*
 * Turns timed rounds on an arena into named figures. Each of the three `Measure` functions sets
 * its crowd or pile up anew in every round and runs it through `RunRound` or `Film`, which add
 * their samples to one `Race` or `Footage` for all rounds. The figures are mostly medians of those
 * pooled samples, so one slow frame hardly moves them. Both runners drop their first frames and
 * end with the arena's `Verify`.
 */
#include "bench/Trials.h"

#include "bench/BareWorld.h"
#include "bench/Timings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "run/balls/BallContainer.h"
#include "scenes/SharedAssets.h"

#include <sys/resource.h>

namespace Cascade {
namespace {

constexpr int Thousand = 1000;
constexpr int Rounds = 5;
constexpr int SettlingFrames = 30;  ///< Of each round, before any is timed.
constexpr int TimedFrames = 60;

/// The game's frames and the bare steps that were taken between them.
struct Race {
    // `RunRound` adds to both in step, so after five rounds of 60 frames each holds 300 samples.
    Timings game, bare;

    // The ratio of two medians, not the median of ratios. It needs samples on both sides, as
    // `Percentile` throws when it has none.
    double Ratio() const { return game.Median() / bare.Median(); }
};

void RunRound(Arena& arena, Race& race) {
    arena.KeepBursting();
    BareWorld bare;
    Race untimed;
    // Counts from -30 to 59: the 30 frames below zero go on a sheet that is thrown away, the other
    // 60 into the race.
    for (int frame = -SettlingFrames; frame < TimedFrames; ++frame) {
        Race& sheet = frame < 0 ? untimed : race;
        // Outside both timings, so that its cost falls on neither side.
        bare.CatchUp(arena.Push());
        sheet.bare.Measure([&] { bare.Step(); });
        sheet.game.Measure([&] { arena.game.RunFrame(); });
    }
    arena.Verify();
}

void Draw() {
    Renderer::Draw();
    Renderer::Finish();
}

/// The game's camera keeps to the lead ball, with most of a crowd behind it. This takes it off its mount and
/// holds it as near to a thousand balls as it can be with all of them in view.
void FrameCrowd(const Arena& arena) {
    constexpr Vec3 FromRear{0, 27, -8}, Tilt{48, 0, 0};
    Transform& camera = Camera::Main()->transform;
    camera.SetParent(nullptr);
    camera.SetPose(arena.Rear() + FromRear, Quat::Euler(Tilt));
}

int CountBallsInView() {
    const View view = Camera::Main()->GetView(CurrentHost().GetScreen().size);
    const auto isSeen = [&](const Ref<Ball>& ball) { return view.Sees(ball->transform.Position(), 0); };
    return static_cast<int>(std::ranges::count_if(Shared().ballContainer->Balls(), isSeen));
}

struct Footage {
    Timings drawing, wholeFrames;
    // Starts at the largest crowd that is filmed, since `Film` can only lower it.
    int fewestInView = Thousand;
};

void Film(Arena& arena, Footage& footage) {
    Footage untimed;
    for (int frame = -SettlingFrames; frame < TimedFrames; ++frame) {
        Footage& reel = frame < 0 ? untimed : footage;
        FrameCrowd(arena);
        // The draw is timed inside the frame, so `wholeFrames` includes what `drawing` holds.
        // Framing the crowd and counting the balls stay outside both.
        reel.wholeFrames.Measure([&] {
            arena.game.RunFrame();
            reel.drawing.Measure(Draw);
        });
        reel.fewestInView = std::min(reel.fewestInView, CountBallsInView());
    }
    arena.Verify();
}

int CountDrawCalls(Arena& arena, int balls) {
    arena.StartCrowd(balls);
    arena.game.Wait(1);
    FrameCrowd(arena);
    Draw();
    return Renderer::Stats().drawCalls;
}

void Reload(Arena& arena, int level) {
    arena.Restart(level);
    // Runs and draws at least one frame, even if the game should be waiting already.
    do {
        arena.game.RunFrame();
        Draw();
    } while (arena.game.Run() != RunState::Waiting);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes, so 524288 becomes 512. It covers the whole life of the
    // process, including trials that ran earlier.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

Figures MeasureCrowd(Arena& arena) {
    Race few, crowd, many;
    // The sizes take turns within each round, so that a slow spell of the machine does not fall on
    // one size alone.
    for (int round = 0; round < Rounds; ++round)
        for (const auto& [count, race] : {std::pair{250, &few}, {Thousand, &crowd}, {2000, &many}}) {
            arena.StartCrowd(count);
            RunRound(arena, *race);
        }
    // `growth` compares the ratios at 2000 and 250 balls: if they are 3 and 2, it is 1.5, and 1
    // means that the game's cost keeps pace with the bare step's.
    return {{"crowd_vs_bare", crowd.Ratio()},       {"crowd_ms", crowd.game.Median()},
            {"crowd_bare_ms", crowd.bare.Median()}, {"growth", many.Ratio() / few.Ratio()},
            {"crowd_250_ms", few.game.Median()},    {"crowd_250_bare_ms", few.bare.Median()},
            {"crowd_2000_ms", many.game.Median()},  {"crowd_2000_bare_ms", many.bare.Median()}};
}

Figures MeasurePile(Arena& arena) {
    Race pile;
    for (int round = 0; round < Rounds; ++round) {
        arena.StartPile(Thousand);
        arena.game.Wait(0.5f);
        RunRound(arena, pile);
    }
    return {{"pile_vs_bare", pile.Ratio()},
            {"pile_ms", pile.game.Median()},
            {"pile_bare_ms", pile.bare.Median()}};
}

Figures MeasureDrawing(Arena& arena, const std::filesystem::path& picture) {
    Footage lone, crowd, bursting;
    Timings reloads;
    for (int round = 0; round < Rounds; ++round) {
        arena.StartCrowd(1);
        Film(arena, lone);
        arena.StartCrowd(Thousand);
        Film(arena, crowd);
        arena.StartCrowd(Thousand);
        arena.KeepBursting();
        Film(arena, bursting);
        if (round == 0 && !picture.empty())
            Renderer::Capture().SavePng(picture);
        // Spreads the rounds from the first level to the last: with 10 levels they load 1, 3, 5, 7
        // and 10. Multiplying before dividing is what makes the last round reach the last level.
        const int level = 1 + round * (arena.ShippedLevelCount() - 1) / (Rounds - 1);
        reloads.Measure([&] { Reload(arena, level); });
    }
    // A braced list is evaluated from left to right, so the draw calls are counted on new crowds
    // once all timing is over, and the memory peak is read last.
    return {{"draw_vs_empty", crowd.drawing.Median() / lone.drawing.Median()},
            {"draw_ms", crowd.drawing.Median()},
            {"draw_empty_ms", lone.drawing.Median()},
            {"balls_in_view", crowd.fewestInView},
            {"draw_calls", CountDrawCalls(arena, Thousand)},
            {"draw_calls_10", CountDrawCalls(arena, 10)},
            {"reload_frames", reloads.Median() / lone.drawing.Median()},
            {"reload_ms", reloads.Median()},
            {"frame_ms", bursting.wholeFrames.Median()},
            {"frame_p99_ms", bursting.wholeFrames.Percentile(99)},
            {"peak_memory_mb", PeakMegabytes()}};
}

}  // namespace Cascade
