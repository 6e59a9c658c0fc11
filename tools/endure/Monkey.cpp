/*
 * Drives a running game with random input drawn from the round's generator, and checks the game's
 * state after each frame. Romp keeps calling Act, which picks one habit by weight; the habits send
 * finger, text, key and window events to the host and mostly run frames themselves. The
 * constructor hooks CheckFrame to the frame event, so the checks also run during waits inside a
 * habit. ProveWayOut then shows that the game can still be brought to a playable level from
 * whatever state was left behind.
 */
#include "endure/Monkey.h"

#include "creative/CreativeManager.h"
#include "endure/Mutations.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Bot.h"
#include "playtest/WayOn.h"
#include "run/GameStatusHandler.h"
#include "run/aiming/Thrower.h"
#include "scenes/SharedAssets.h"
#include "sdk/Services.h"

#include <utility>

namespace Cascade {
namespace {

using Phase = FingerEvent::Phase;

constexpr int Fingers = 3;
constexpr int SeedsPerDrawnRound = 7;  ///< Compiling the shaders costs as much as the rest of a round.
// The first is the usual size, which MeddleWithWindow returns to more often than to the others.
constexpr Vec2 Sizes[] = {{540, 960}, {180, 240}, {540, 1200}, {1280, 720}, {180, 1400}, {1900, 240}};

/// Pressed as often as the rest, these would leave no run to be played out.
bool CutsTheRunShort(std::string_view control) {
    return control == "hud.restart" || (control.starts_with("creative.") && control.ends_with("Level"));
}

void EndRun(bool isWon) {
    if (isWon)
        Shared().onTriggerFinish->Raise();
    Find<Thrower>()->Dispose();
    GameStatusHandler::Instance->LevelCompleted();
}

}  // namespace

Monkey::Monkey(Playtest& game, Round& round) : game(game), round(round), level(LevelSystem::GetLevelIndex()) {
    game.onFrame.Subscribe(listener, [this] { CheckFrame(); });
    // The win is only noted here; CheckFrame uses it up when the level index changes.
    Shared().onGameWon->Subscribe(listener, [this] {
        isWon = true;
        ++this->round.figures["runsWon"];
    });
    Shared().onGameLost->Subscribe(listener, [this] { ++this->round.figures["runsLost"]; });
}

void Monkey::CheckFrame() {
    Expect(Faults::Count() == 0, "there was a fault");
    Expect(std::isfinite(Shared().currency->CurrentCurrency()), "the balance is no number");
    Expect(Time::IsPaused() == Sdk::Get().ads.Showing().has_value(), "the pause and the ad are out of step");
    // Both exchanges matter: the first remembers the new level, the second spends the win, so that
    // one win cannot pay for two steps. Going from 4 to 5 after a win passes; going from 4 to 6,
    // or to 5 without a win, fails unless a CreativeManager is present.
    if (const int before = std::exchange(level, LevelSystem::GetLevelIndex()); level != before)
        Expect((std::exchange(isWon, false) && level - 1 == before) || Find<CreativeManager>(),
               Format("level {} came after level {} without one win", level, before));
    game.TakeRecords();
}

// A habit may run many frames, so the total can overshoot the request; the real number is returned
// and counted.
int Monkey::Romp(int frames) {
    const std::int64_t start = Time::FrameCount();
    while (Time::FrameCount() - start < frames)
        Act();
    // Draws once, at the end, and only for seeds such as 7, 14 and 21.
    if (round.seed % SeedsPerDrawnRound == 0)
        Renderer::Draw();
    const auto taken = static_cast<int>(Time::FrameCount() - start);
    round.figures["frames"] += taken;
    return taken;
}

void Monkey::ProveWayOut() {
    ++round.figures[Format("waysOut.{}", NameOf(game.Run()))];
    const std::int64_t start = Time::FrameCount();
    // What was touched last may have an ad or a load still to come.
    LiftFingers();
    game.Wait(0.1f);
    GoOnToLevel(game, round.OneIn(4) ? Offers::Accept : Offers::Decline);
    // The state is read after the throw, since the right side of && is evaluated last.
    Expect(ThrowAt(game, 0) && game.Run() == RunState::Rolling,
           "the level that was reached cannot be played");
    round.figures["framesOnWaysOut"] += Time::FrameCount() - start;
}

void Monkey::Act() {
    // The weights add up to 100, so that each lot finds a habit. A lot of 35 becomes 5 after
    // PressControl and -5 after PressTwoAtOnce, which is then the one to run.
    static constexpr std::pair<void (Monkey::*)(), int> Habits[] = {
        {&Monkey::PressControl, 30}, {&Monkey::PressTwoAtOnce, 10}, {&Monkey::Hammer, 6},
        {&Monkey::DragControl, 6},   {&Monkey::TypeIntoField, 6},   {&Monkey::StirFingers, 10},
        {&Monkey::Throw, 14},        {&Monkey::Watch, 12},          {&Monkey::MeddleWithWindow, 6}};
    int lot = round.chance.Below(100);
    for (const auto& [habit, percent] : Habits)
        if ((lot -= percent) < 0)
            return (this->*habit)();
}

void Monkey::PressControl() {
    if (const auto point = AnyControl())
        SendTap(*point);
    // Runs even if there was nothing to press, so that the game can move on to a state that has
    // controls.
    game.RunFrame();
    if (round.OneIn(2))
        game.Wait(round.chance.Range(0, 0.2f));
}

void Monkey::PressTwoAtOnce() {
    const auto first = AnyControl(), second = AnyControl();
    if (!first || !second)
        return;
    // Both are chosen first, so the second lands on whatever the first has put in its place.
    SendTap(*first);
    for (int gap = round.chance.Below(3); gap > 0; --gap)
        game.RunFrame();
    // The finger may be the same as the first tap's or another one.
    SendTap(*second, round.chance.Below(Fingers));
    game.RunFrame();
}

void Monkey::Hammer() {
    // The point is chosen once and kept for 1 to 20 frames, even if the control under it goes
    // away.
    const Vec2 point = AnyControl().value_or(AnyPoint());
    for (int frames = round.chance.Below(20); frames >= 0; --frames) {
        for (int taps = round.chance.Below(3); taps > 0; --taps)
            SendTap(point);
        game.RunFrame();
    }
}

/// The finger stays down, through whatever comes next.
void Monkey::DragControl() {
    const int finger = round.chance.Below(Fingers);
    const Vec2 from = AnyControl().value_or(AnyPoint());
    game.host.Send(FingerEvent{Phase::Down, from, finger});
    game.RunFrame();
    game.host.Send(FingerEvent{Phase::Move, round.OneIn(2) ? from : AnyPoint(), finger});
    game.RunFrame();
}

void Monkey::TypeIntoField() {
    std::vector<ReachableControl> fields = Ui().ReachableControls();
    std::erase_if(fields, [](const auto& field) { return !dynamic_cast<InputField*>(field.control.Get()); });
    // Without a field the text and keys are still sent, to whatever has the focus or to nothing.
    if (!fields.empty())
        SendTap(round.AnyOf(fields).center);
    game.host.Send(TextEvent{round.OneIn(4) ? Mutated("12", round) : WildNumber(round)});
    for (int keys = round.chance.Below(4); keys > 0; --keys)
        game.host.Send(static_cast<Key>(round.chance.Below(static_cast<int>(Key::SelectAll) + 1)));
    game.RunFrame();
}

void Monkey::StirFingers() {
    // Moves and lifts are listed twice and so come twice as often as presses, also for fingers
    // that are not down.
    constexpr Phase Phases[] = {Phase::Down, Phase::Move, Phase::Move, Phase::Up, Phase::Up};
    for (int events = round.chance.Below(12); events >= 0; --events) {
        game.host.Send(FingerEvent{round.AnyOf(Phases), AnyPoint(), round.chance.Below(Fingers)});
        // About a third of the events share a frame with the next one, but the last always gets a
        // frame.
        if (events == 0 || !round.OneIn(3))
            game.RunFrame();
    }
}

void Monkey::Throw() {
    // Fingers left down by DragControl or StirFingers are lifted, and a frame is run, before the
    // state is judged.
    LiftFingers();
    game.RunFrame();
    const bool isAimable = game.Run() == RunState::Waiting || game.Run() == RunState::Aiming;
    // Sometimes it lingers on the screens that only a level's start has.
    if (!isAimable || Ui().HitTest(game.host.screen.size / 2) ||
        (game.Run() == RunState::Waiting && round.OneIn(2)))
        return;
    // One aim in five comes from the whole range; the others stay near straight ahead.
    ThrowAt(game, round.OneIn(5) ? round.chance.Range(-180, 180) : round.chance.Range(-8, 8));
}

void Monkey::Watch() {
    if (skipsRuns && game.Run() == RunState::Rolling)
        EndRun(round.OneIn(2));
    // Read after EndRun, so the wait ends at the next change of state and not at one that EndRun
    // has already made.
    const RunState before = game.Run();
    const bool isWorthIt = before == RunState::Rolling || Sdk::Get().ads.Showing();
    game.WaitUntil([&] { return game.Run() != before; }, round.chance.Range(0, isWorthIt ? 6 : 0.5f));
}

void Monkey::MeddleWithWindow() {
    constexpr Sdk::AdMode Modes[] = {Sdk::AdMode::Local, Sdk::AdMode::Empty, Sdk::AdMode::Failing};
    switch (round.chance.Below(4)) {
    case 0: game.SetFocus(round.OneIn(3)); break;
    case 1: game.host.Resize(round.OneIn(2) ? Sizes[0] : round.AnyOf(Sizes)); break;
    case 2: game.Stall(round.OneIn(2) ? round.chance.Range(0, 0.1f) : round.chance.Range(1, 60)); break;
    // With changesAdMode off, this draw does nothing.
    default:
        if (changesAdMode)
            Sdk::Get().ads.SetMode(round.AnyOf(Modes));
    }
}

// Empty if there is no control, or if the chosen one would cut the run short and loses its one
// chance in twelve. Callers must handle both.
std::optional<Vec2> Monkey::AnyControl() {
    const std::vector<ReachableControl> controls = Ui().ReachableControls();
    if (controls.empty())
        return std::nullopt;
    const ReachableControl chosen = round.AnyOf(controls);
    if (CutsTheRunShort(chosen.name) && !round.OneIn(12))
        return std::nullopt;
    // Creative controls share one figure; the others are counted by name.
    ++round.figures["touched." + (chosen.name.starts_with("creative.") ? "creative" : chosen.name)];
    return chosen.center;
}

/// A dragged mouse goes on reporting outside the window.
Vec2 Monkey::AnyPoint() {
    // On a screen 540 wide, x runs from -54 to 594.
    return game.host.screen.size * Vec2{round.chance.Range(-0.1f, 1.1f), round.chance.Range(-0.1f, 1.1f)};
}

void Monkey::SendTap(Vec2 point, int finger) {
    // One tap in four leaves the other fingers down, so that it lands in the middle of a drag.
    if (!round.OneIn(4))
        LiftFingers();
    game.host.Send(FingerEvent{Phase::Down, point, finger});
    game.host.Send(FingerEvent{Phase::Up, point, finger});
}

void Monkey::LiftFingers() {
    // Each finger is lifted where it last was, so the lift adds no movement.
    for (const Finger& finger : Touch().Fingers())
        game.host.Send(FingerEvent{Phase::Up, finger.position, finger.id});
}

}  // namespace Cascade
