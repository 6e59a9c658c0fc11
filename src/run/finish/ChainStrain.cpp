/*
 * A damped spring, stepped with the physics, moves the lock and sets the angle of both leaves. The
 * state of the wall picks the stretch that the spring aims for, and nothing moves until the wall
 * has counted its first ball.
 */
#include "run/finish/ChainStrain.h"

namespace GameAssets::Scripts::InGame {
namespace {

constexpr float Stiffness = 160;  ///< Per second squared.
constexpr float Damping = 14;     ///< Per second.
constexpr float FirstStretch = 0.5f, FullStretch = 1.7f;
constexpr float HeaveDepth = 0.14f;
constexpr float HeavesPerSecond = 2;
constexpr float Patience = 3;  ///< Seconds.

}  // namespace

void ChainStrain::Start() {
    stepping = EveryPhysicsStep([this] { Step(); });
}

void ChainStrain::Step() {
    // Once the lock is gone there is nothing left to move, so the stepping ends itself.
    if (!lock)
        return stepping.Dispose();
    if (wall->Count() == 0)
        return;

    const float step = Time::FixedDelta;
    secondsHeld += step;
    // A change in the count restarts the wait; touches by balls already counted do not.
    secondsSinceCount = wall->Count() == count ? secondsSinceCount + step : 0;
    count = wall->Count();
    // `Recoil` sets `hasWon`, which keeps `onOutlasted` from firing again on the next step.
    if (secondsSinceCount > Patience && !hasWon && !wall->IsBroken()) {
        Recoil();
        onOutlasted.Invoke();
    }

    // The speed is updated before the stretch that uses it, which keeps the spring steadier than
    // the other order would.
    speed += (Stiffness * (RestingStretch() - stretch) - Damping * speed) * step;
    stretch += speed * step;
    lock->SetLocalPosition({0, 0, stretch});
    // At a stretch of 2.2 and a half width of 4 the leaves turn by about 29 degrees. When the
    // spring swings behind its origin they stay straight.
    const float angle = Degrees(std::atan2(std::max(stretch, 0.0f), halfWidth));
    leftLeaf->SetLocalRotation(Quat::Yaw(-angle));
    rightLeaf->SetLocalRotation(Quat::Yaw(angle));
}

float ChainStrain::RestingStretch() const {
    if (wall->IsBroken())
        return MaxStretch;
    if (hasWon)
        return 0;
    const float heave = HeaveDepth * std::sin(2 * Pi * HeavesPerSecond * secondsHeld);
    // At a fill of 0.5 the lock rests at 1.1 and heaves between 0.96 and 1.24.
    return Lerp(FirstStretch, FullStretch, wall->Fill()) + heave;
}

}  // namespace GameAssets::Scripts::InGame
