/*
 * Plays the game through a virtual host: input is sent to the host, and then a frame is run. A
 * control is looked up by name among those that the interface reports as reachable, and pressed by
 * a touch at its centre, so that whatever a player could not touch is refused here too. Two
 * subscriptions made in the constructor, to a level being loaded and to a game being started, keep
 * the state from which Run tells how the run stands.
 */
#include "playtest/Playtest.h"

#include "engine/core/UserError.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/UiSystem.h"
#include "framework/events/GameEvents.h"
#include "progression/loading/LoadingPanel.h"
#include "run/GameStatusHandler.h"
#include "run/aiming/MovementController.h"
#include "run/balls/BallContainer.h"
#include "scenes/SharedAssets.h"
#include "sdk/Services.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteKeywords.h"

#include <utility>

namespace Cascade {
namespace {

using Phase = FingerEvent::Phase;

ReachableControl Reach(std::string_view name) {
    for (const ReachableControl& control : Ui().ReachableControls())
        if (control.name == name)
            return control;
    throw UserError(Format("a tap would not reach {}", name));
}

/// In reach, but it has just come up and takes no tap yet.
bool IsHeld(std::string_view name) {
    // Also false for a control that is out of reach, so waiting for this to turn false ends at
    // once when the control is not there.
    return std::ranges::any_of(Ui().ReachableControls(), [name](const ReachableControl& control) {
        return control.name == name && control.control->IsHeld();
    });
}

// Looks at the control's real type, so a name that belongs to another kind of control gives a
// UserError and not a null pointer.
template <class Kind>
Kind& As(const ReachableControl& reached, std::string_view kind) {
    auto* control = dynamic_cast<Kind*>(reached.control.Get());
    if (!control)
        throw UserError(Format("{} is not {}", reached.name, kind));
    return *control;
}

int FramesIn(float seconds) {
    // To the nearest frame: 2.4 frames' worth of seconds gives 2, and less than half a frame gives
    // none.
    return SaturateToInt(std::round(seconds / Time::FixedDelta));
}

}  // namespace

std::string_view NameOf(RunState state) {
    // In the order of RunState, whose value is the index; a new state needs its name at the same
    // place.
    constexpr std::string_view Names[] = {"loading", "waiting", "aiming", "rolling", "won", "lost"};
    return Names[static_cast<int>(state)];
}

Playtest::Playtest(GameOptions options, std::uint64_t seed) {
    // Must come before the game is built, which takes the folder from the options. The member is
    // declared ahead of the game, so it is destroyed after it.
    if (options.dataFolder.empty())
        options.dataFolder = temporaryFolder.emplace().path;
    if (options.size)
        host.Resize(*options.size);
    host.seed = seed;
    game.emplace(host, options);

    Sdk::Get().journal.onRecord.Subscribe(listener,
                                          [this](std::string_view service, std::string_view record) {
                                              // The views are copied into strings because the
                                              // records are kept after this call has returned.
                                              records.push_back({std::string(service), std::string(record)});
                                          });
    Shared().onNextLevelLoaded->Subscribe(listener, [this] {
        loadedRun = GameStatusHandler::Instance;
        // A new level has not been started, whatever became of the last one; without this, Run
        // would skip the waiting state.
        hasRunStarted = false;
    });
    Shared().onGameStarted->Subscribe(listener, [this] { hasRunStarted = true; });
}

void Playtest::RunFrame() {
    host.RunFrame(game->world);
    onFrame.Emit();
}

void Playtest::Stall(float seconds) {
    host.RunFrame(game->world, seconds);
    onFrame.Emit();
}

void Playtest::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames)
        RunFrame();
}

bool Playtest::WaitUntil(const std::function<bool()>& isDone, float seconds) {
    // The condition is tested before each frame and once more after the last: 3 frames allow 4
    // tests. One that holds already costs no frame, and zero seconds still give it one test.
    for (int frames = FramesIn(seconds); !isDone(); --frames) {
        if (frames <= 0)
            return false;
        RunFrame();
    }
    return true;
}

void Playtest::Down(Vec2 point, int finger) {
    if (std::ranges::count(Touch().Fingers(), finger, &Finger::id) > 0)
        throw UserError(Format("finger {} is down already", finger));
    host.Send(FingerEvent{Phase::Down, point, finger});
    RunFrame();
}

void Playtest::Move(Vec2 point, int finger) {
    // Called for its exception alone: a finger that is not down cannot move.
    FingerPosition(finger);
    host.Send(FingerEvent{Phase::Move, point, finger});
    RunFrame();
}

void Playtest::Up(int finger) {
    // Lifted where it last was, so that letting go does not add a movement.
    host.Send(FingerEvent{Phase::Up, FingerPosition(finger), finger});
    RunFrame();
}

void Playtest::Tap(Vec2 point) {
    // The finger goes down in one frame and comes up in the next, so a tap takes two.
    Down(point);
    Up();
}

Vec2 Playtest::FingerPosition(int finger) const {
    for (const Finger& touching : Touch().Fingers())
        if (touching.id == finger)
            return touching.position;
    throw UserError(Format("finger {} is not down", finger));
}

bool Playtest::CanPress(std::string_view control) const {
    return std::ranges::count(Controls(), control) > 0;
}

void Playtest::Press(std::string_view control) {
    // Reach also finds a control that is still held, so pressing one does not throw but has no
    // effect; CanPress is false for it.
    Tap(Reach(control).center);
}

void Playtest::Type(std::string_view field, const std::string& text) {
    const ReachableControl reached = Reach(field);
    // Checked before the tap, so that a wrong name leaves the game untouched.
    As<InputField>(reached, "a text field");
    Tap(reached.center);
    // The old text is selected and deleted first, or the new text would join it. All of these are
    // sent before the single frame below.
    host.Send(Key::SelectAll);
    host.Send(Key::Backspace);
    host.Send(TextEvent{text});
    host.Send(Key::Enter);
    RunFrame();
}

void Playtest::Slide(std::string_view scrollBar, float value) {
    const ScrollBar& bar = As<ScrollBar>(Reach(scrollBar), "a scroll bar");
    // Both points are taken before the finger goes down, so the goal is settled before the drag
    // changes the bar.
    const Vec2 knob = bar.ScreenPointOf(bar.Value()), goal = bar.ScreenPointOf(value);
    Down(knob);
    Move(goal);
    Up();
}

void Playtest::SetFocus(bool hasFocus) {
    host.Send(FocusEvent{hasFocus});
    RunFrame();
}

void Playtest::DeclineQuestions() {
    for (const std::string_view answer : {"consent.decline", "push.deny"}) {
        // Goes on at once if the question is not being asked. If the control is still held when
        // the time is up, CanPress is false and it is left alone.
        WaitUntil([answer] { return !IsHeld(answer); }, Button::HoldSeconds);
        if (CanPress(answer))
            Press(answer);
    }
}

void Playtest::PinLevel(int number) {
    RemoteConfig::GetInstance().Set(std::string(RemoteKeywords::LevelList.key), Format("{}", number));
}

std::string Playtest::SceneName() const {
    return Scenes::All().back()->name;
}

bool Playtest::IsLoading() const {
    if (!loadedRun || Scenes::IsLoading())
        return true;
    // The cover is gone, for a player, once it lets touches through.
    const Ref<Widget> touched = Ui().HitTest(host.screen.size / 2);
    // The touched widget may lie deep inside the cover, so its parents are searched as well. With
    // nothing under the middle of the screen there is nothing to climb, and the level counts as
    // loaded.
    for (const Transform* above = touched ? &touched->transform : nullptr; above; above = above->Parent())
        if (above->object.Find<LoadingPanel>())
            return true;
    return false;
}

RunState Playtest::Run() const {
    // A scene being loaded outranks the state of the last run: a run that was won reads as loading
    // once the next scene is on its way. The cover matters only before the start.
    if (!hasRunStarted || !loadedRun || Scenes::IsLoading())
        return IsLoading() ? RunState::Loading : RunState::Waiting;
    // Asked before the throw, so that an ended run does not read as aiming or rolling.
    if (loadedRun->IsEnded())
        return loadedRun->IsFinished() ? RunState::Won : RunState::Lost;
    return Find<MovementController>()->IsThrowable() ? RunState::Aiming : RunState::Rolling;
}

int Playtest::ActiveBalls() const {
    return loadedRun ? Shared().ballContainer->Balls().Count() : 0;
}

std::vector<std::string> Playtest::Controls() const {
    std::vector<std::string> names;
    for (const ReachableControl& control : Ui().ReachableControls())
        if (!control.control->IsHeld())
            names.push_back(control.name);
    return names;
}

std::vector<ServiceRecord> Playtest::TakeRecords() {
    // Leaves an empty list behind, so each record is handed over once.
    return std::exchange(records, {});
}

}  // namespace Cascade
