// Tweens change a value over time, and delayed calls are tweens of nothing. Each has an owner and dies,
// without completing, when its owner or its target is destroyed. None acts inside the call that starts it,
// and a tween of a transform starts from where the transform is at its first update.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class Transform;

namespace Detail {
struct TweenState;
}

enum class Loop { Restart, Yoyo };

/// A handle to a tween; empty by default. Dropping the handle leaves the tween running, and every operation
/// is harmless on one that is empty or has ended.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::TweenState> state) : state(std::move(state)) {}

    Tween& SetEase(Ease ease);
    /// Plays `count` times in all; there and back is two.
    Tween& SetLoops(int count, Loop loop);
    Tween& OnComplete(std::function<void()> callback);

    bool IsPlaying() const;
    /// Stops it where it is, without completing.
    void Kill();
    /// Kills the tween held now, and holds `next`.
    void Replace(Tween next);

private:
    std::weak_ptr<Detail::TweenState> state;
};

namespace Tweens {

enum class TurnAxes { All, VerticalOnly };

/// Calls back after `seconds` of real time, whatever the time scales.
Tween Delay(const Object& owner, float seconds, std::function<void()> callback);

Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> onUpdate);
/// To a world position.
Tween Move(const Object& owner, Transform& target, Vec3 to, float seconds);
Tween MoveAtSpeed(const Object& owner, Transform& target, Vec3 to, float unitsPerSecond);
Tween LookAt(const Object& owner, Transform& target, Vec3 point, float seconds,
             TurnAxes axes = TurnAxes::All);
/// To a local scale.
Tween Scale(const Object& owner, Transform& target, Vec3 to, float seconds);
/// Swells the local scale by `punch` and lets it ring back to where it began. `vibrato` is swings per second
/// (there are at least two), and `elasticity`, from 0 to 1, how far a swing goes past rest on the way back.
Tween PunchScale(const Object& owner, Transform& target, Vec3 punch, float seconds, int vibrato,
                 float elasticity);

void KillAll();
/// How many are playing, delayed calls included.
int Count();

/// Multiplies the scaled frame time for every tween but the delayed calls.
void SetTimeScale(float scale);
float TimeScale();

/// The world's part: advances every tween that was started before this call.
void Advance();

}  // namespace Tweens
}  // namespace Engine
