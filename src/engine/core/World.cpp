/*
 * Owns the running game's life and the order of its frame. A frame ticks the clock, carries out
 * scene loads and starts, delivers input, takes the physics steps that the clock grants, then runs
 * updates and tweens; destruction and the saving of settings come last. The constructor claims the
 * single `current` slot, on which `Local` and `CurrentHost` depend, and the destructor gives it up
 * at the very end.
 */
#include "engine/core/World.h"

#include "engine/core/Asset.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/Touch.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

World* current = nullptr;

}  // namespace

World::World(Host& host) : host(host) {
    if (current)
        throw std::logic_error("there is a world already");
    current = this;
}

World::~World() {
    Local<SceneGraph>().DestroyEverything();
    Assets().Clear();
    // Popped one at a time, because a dying system may still call `Local` and so add another slot.
    // `forget` comes after the reset, so that until then `Local` still finds the object instead of
    // making a second one.
    while (!locals.empty()) {
        LocalSlot last = std::move(locals.back());
        locals.pop_back();
        last.value.reset();
        last.forget();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current)
        throw std::logic_error("there is no world");
    return *current;
}

void World::Frame(float seconds) {
    SceneGraph& graph = Local<SceneGraph>();
    Local<Clock>().Tick(seconds);

    Local<SceneLoader>().CarryOutLoads();
    graph.RunStarts();

    DeliverInput();

    for (int steps = Local<Clock>().TakeSteps(); steps > 0; --steps)
        StepPhysics();

    graph.RunUpdates();
    everyFrame.EmitGuarded();

    Tweens::Advance();

    graph.CarryOutDestruction();
    Settings().Commit();
}

void World::DeliverInput() {
    Touch().BeginFrame(Time::UnscaledDelta());
    const std::vector<InputEvent> events = host.TakeInput();
    for (const InputEvent& event : events) {
        if (const auto* finger = std::get_if<FingerEvent>(&event)) {
            const bool isDown = finger->phase == FingerEvent::Phase::Down;
            Touch().Handle(*finger, isDown && Ui().HitTest(finger->position));
        } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
            if (!focus->hasFocus)
                Touch().CancelFingers();
            focusChanged.EmitGuarded(focus->hasFocus);
        }
    }
    // The UI gets the batch in a second pass, so the hit tests above are made before it has
    // handled this frame's events.
    for (const InputEvent& event : events)
        Ui().Handle(event);
}

void World::StepPhysics() {
    Clock& clock = Local<Clock>();
    // Marked before the step, so that the emit can tell subscriptions made during
    // `Physics().Step()` from earlier ones.
    const std::uint64_t subscribedBefore = everyPhysicsStep.Mark();
    clock.isInPhysicsStep = true;
    Physics().Step();
    everyPhysicsStep.EmitGuardedBefore(subscribedBefore);
    clock.isInPhysicsStep = false;
}

}  // namespace Engine
