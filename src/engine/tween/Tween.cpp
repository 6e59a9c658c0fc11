/*
 * Keeps the world's running tweens in one list and moves them on at each call of Tweens::Advance.
 * The functions in Tweens add a state to the list and give back a weak handle; Advance hands each
 * live state its frame time, and the state turns elapsed time into eased progress for `apply`. A
 * cleared owner marks a tween as ended, and its entry stays until the sweep at the end of Advance.
 * That lets callbacks start and kill tweens while the list is being walked.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Transform.h"

#include <utility>

namespace Engine {

struct Detail::TweenState {
    using Apply = std::function<void(float progress)>;

    bool IsAlive() const { return owner && target; }
    void Advance(float seconds);

    Ref<const Object> owner;  ///< Absent once the tween has ended.
    Ref<const Object> target;
    float duration = 0;
    bool ignoresTimeScale = false;
    Ease ease = DefaultEase;
    int loops = 1;
    Loop loop = Loop::Restart;
    // Runs across all loops and is not wrapped, so the pass number can be taken from it.
    double elapsed = 0;

    std::function<void(TweenState&)> begin;  ///< Reads where the target starts, and sets `apply`.
    Apply apply;
    std::function<void()> onComplete;
};

void Detail::TweenState::Advance(float seconds) {
    // Must come before the duration is read below, as MoveAtSpeed sets it here. Emptying `begin`
    // first makes it run once.
    if (begin)
        std::exchange(begin, nullptr)(*this);

    // Thirty frames of a rounded 1/60 s must add up to half a second.
    constexpr double Rounding = 1e-6;
    elapsed += seconds;
    const bool isComplete = loops != Tween::Forever && elapsed + Rounding >= double{duration} * loops;

    if (apply) {
        // With a duration of 2, 5 seconds played is 2.5: pass 2, t = 0.5. On completion t is
        // exactly 1 in the last pass; for a yoyo of two loops that pass returns, so it ends at 0.
        const double played = isComplete || duration <= 0 ? loops : elapsed / duration;
        const double pass = isComplete ? loops - 1 : std::floor(played);
        const bool isReturning = loop == Loop::Yoyo && std::fmod(pass, 2) != 0;
        const auto t = static_cast<float>(played - pass);
        apply(Evaluate(ease, isReturning ? 1 - t : t));
    }
    // `apply` may have killed the tween or destroyed its owner. Clearing the owner before the
    // callback makes IsPlaying false inside it, so OnComplete cannot replace the function while it
    // runs.
    if (isComplete && IsAlive()) {
        owner = nullptr;
        if (onComplete)
            onComplete();
    }
}

Tween& Tween::SetEase(Ease ease) {
    if (const auto held = state.lock())
        held->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
    if (const auto held = state.lock()) {
        held->loops = count;
        held->loop = loop;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (IsPlaying())
        state.lock()->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto held = state.lock();
    return held && held->IsAlive();
}

void Tween::Kill() {
    if (const auto held = state.lock())
        held->owner = nullptr;
    state.reset();
}

void Tween::Replace(Tween next) {
    Kill();
    *this = std::move(next);
}

namespace Tweens {
namespace {

using State = Detail::TweenState;

struct Player {
    std::vector<std::shared_ptr<State>> tweens;  ///< In the order they were started.
    float timeScale = 1;
};

Player& ThePlayer() {
    return World::Local<Player>();
}

Tween Play(State state) {
    return Tween(ThePlayer().tweens.emplace_back(std::make_shared<State>(std::move(state))));
}

Tween PlayOn(const Object& owner, Transform& target, float seconds, std::function<void(State&)> begin) {
    return Play({.owner = owner, .target = target, .duration = seconds, .begin = std::move(begin)});
}

/// Unclamped, so that an ease can overshoot.
State::Apply Blend(Transform& target, void (Transform::*set)(Vec3), Vec3 from, Vec3 to) {
    // Gives `to` itself at the end, where the sum could be off by rounding.
    return [&target, set, from, to](float t) { (target.*set)(t == 1 ? to : from + (to - from) * t); };
}

/// The share of a punch that shows at `t`. Each swing lasts longer and reaches less far than the one before.
float PunchAt(float t, int swings, float elasticity) {
    // Three swings last 1/6, 2/6 and 3/6 of the time; with an elasticity of 1 they go from 0 to 1,
    // to -2/3, and back to 0.
    float swingStart = 0, from = 0;
    for (int i = 0; i < swings; ++i) {
        const float length = (i + 1) / (swings * (swings + 1) / 2.0f);
        const float reach = i + 1 == swings ? 0 : 1 - static_cast<float>(i) / swings;
        const float to = i % 2 == 0 ? reach : -reach * Clamp01(elasticity);
        if (t < swingStart + length && t < 1)
            return Lerp(from, to, Evaluate(Ease::OutQuad, (t - swingStart) / length));
        swingStart += length;
        from = to;
    }
    return 0;
}

}  // namespace

Tween Delay(const Object& owner, float seconds, std::function<void()> callback) {
    // The owner doubles as target to satisfy IsAlive; with no `apply`, only the clock and the
    // callback matter. Zero seconds still waits for the next Advance.
    return Play({.owner = owner,
                 .target = owner,
                 .duration = seconds,
                 .ignoresTimeScale = true,
                 .onComplete = std::move(callback)});
}

Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> onUpdate) {
    auto apply = [from, to, onUpdate = std::move(onUpdate)](float t) {
        onUpdate(t == 1 ? to : from + (to - from) * t);
    };
    return Play({.owner = owner, .target = owner, .duration = seconds, .apply = std::move(apply)});
}

Tween Move(const Object& owner, Transform& target, Vec3 to, float seconds) {
    return PlayOn(owner, target, seconds, [&target, to](State& tween) {
        tween.apply = Blend(target, &Transform::SetPosition, target.Position(), to);
    });
}

Tween MoveAtSpeed(const Object& owner, Transform& target, Vec3 to, float unitsPerSecond) {
    // The duration is unknown until the first update: 10 units at 4 per second make it 2.5.
    return PlayOn(owner, target, 0, [&target, to, unitsPerSecond](State& tween) {
        tween.duration = Distance(target.Position(), to) / unitsPerSecond;
        tween.apply = Blend(target, &Transform::SetPosition, target.Position(), to);
    });
}

Tween LookAt(const Object& owner, Transform& target, Vec3 point, float seconds, TurnAxes axes) {
    return PlayOn(owner, target, seconds, [&target, point, axes](State& tween) {
        Vec3 toward = point - target.Position();
        if (axes == TurnAxes::VerticalOnly)
            toward.y = 0;
        const Quat from = target.Rotation();
        // No direction is left if the target is at the point, or straight above or below it with
        // VerticalOnly, so it keeps its rotation.
        const Quat to = toward.Normalized() == Vec3::Zero ? from : Quat::LookRotation(toward);
        tween.apply = [&target, from, to](float t) { target.SetRotation(Slerp(from, to, t)); };
    });
}

Tween Scale(const Object& owner, Transform& target, Vec3 to, float seconds) {
    return PlayOn(owner, target, seconds, [&target, to](State& tween) {
        tween.apply = Blend(target, &Transform::SetLocalScale, target.LocalScale(), to);
    });
}

Tween PunchScale(const Object& owner, Transform& target, Vec3 punch, float seconds, int vibrato,
                 float elasticity) {
    const int swings = std::max(2, SaturateToInt(vibrato * seconds));
    Tween tween = PlayOn(owner, target, seconds, [&target, punch, swings, elasticity](State& state) {
        state.apply = [&target, punch, swings, elasticity, rest = target.LocalScale()](float t) {
            target.SetLocalScale(rest + punch * PunchAt(t, swings, elasticity));
        };
    });
    // PunchAt eases each swing itself; another ease on top would distort their lengths.
    return tween.SetEase(Ease::Linear);
}

void KillAll() {
    for (const auto& tween : ThePlayer().tweens)
        tween->owner = nullptr;
}

int Count() {
    return static_cast<int>(std::ranges::count_if(ThePlayer().tweens, &State::IsAlive));
}

void SetTimeScale(float scale) {
    ThePlayer().timeScale = scale;
}

float TimeScale() {
    return ThePlayer().timeScale;
}

void Advance() {
    // A pause holds back delayed calls too, though they ignore the time scales.
    if (Time::IsPaused())
        return;
    auto& [tweens, timeScale] = ThePlayer();
    const float scaled = Time::Delta() * timeScale, unscaled = Time::UnscaledDelta();

    // Uses indices and a fixed count because callbacks may add tweens: the vector can move its
    // elements, and new entries wait for the next call.
    for (std::size_t i = 0, startedBefore = tweens.size(); i < startedBefore; ++i) {
        State& tween = *tweens[i];
        if (!tween.IsAlive())
            continue;
        // Kept for the report, because the tween clears its owner before onComplete, which may
        // throw.
        const Ref<const Object> owner = tween.owner;
        try {
            tween.Advance(tween.ignoresTimeScale ? unscaled : scaled);
        } catch (const std::exception& error) {
            tween.owner = nullptr;
            Faults::Report(owner.Get(), error);
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace Tweens
}  // namespace Engine
