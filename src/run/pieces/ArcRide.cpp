/*
 * Flies balls along a quadratic curve between three transforms. A ball that enters starts the
 * take-over and boards, after which Drive moves the rig with the leader and steers each free ball
 * on every physics step. The first ball to reach a progress of 1 starts the delayed HandBack,
 * which empties the list for all.
 */
#include "run/pieces/ArcRide.h"

#include "engine/physics/RigidBody.h"

namespace GameAssets::Scripts::InGame {

// At t = 0.5 the weights are 1/4, 1/2 and 1/4, so a vertex 8 above level ends lifts the middle by
// 4.
Vec3 ArcRide::QuadraticBezierPoint(Vec3 start, Vec3 end, Vec3 vertex, float t) {
    const float rest = 1 - t;
    return start * (rest * rest) + vertex * (2 * rest * t) + end * (t * t);
}

Vec3 ArcRide::PointAt(float progress) const {
    return QuadraticBezierPoint(startPoint->Position(), endPoint->Position(), vertexPoint->Position(),
                                progress);
}

void ArcRide::OnTriggerBall(Ball& ball, const HapticFeedback* haptics) {
    takeOver.Begin(*onCloneRaised, TakeOver::Rig::Carried, haptics);
    ball.Release();
    Board(ball);
}

void ArcRide::Drive() {
    // An empty list would give a lead of 0 and throw the rig back to the start.
    if (takeOver.IsCarryingRig() && !balls.IsEmpty())
        takeOver.PlaceRig(PointAt(LeadPercent()));
    balls.RemoveIf([this](Ball& ball) {
        if (ball.IsFree())
            Fly(ball);
        CheckMovementComplete(ball);
        // No second hand-back will clear a latecomer, and while listed it could never be freed again.
        return isHandedBack && !ball.IsFree();
    });
    if (balls.IsEmpty())
        StopDrive();
}

void ArcRide::Fly(Ball& ball) {
    float& progress = percents[ball];
    const Vec3 target = PointAt(progress);
    // The height is set outright, so the gap given to Pull is level but for -lift.
    const Vec3 position = ball.transform.Position().WithY(target.y + lift);
    progress += Time::FixedDelta * speed * curve.Evaluate(Clamp01(progress));

    ball.transform.SetPosition(position);
    ball.Body().AddForce(Pull(target - position, progress), ForceMode::Impulse);
    ball.Body().LimitSpeed(MaxSpeed);
}

void ArcRide::CheckMovementComplete(Ball& ball) {
    constexpr float UnlockDelay = 0.5f;
    // Landed balls stay listed until the hand-back and come here on each step, but Complete acts
    // only on its first call.
    if (percents[ball] < 1)
        return;
    ball.Recapture();
    takeOver.Complete(*this, UnlockDelay, [this] { HandBack(); });
}

void ArcRide::HandBack() {
    StopDrive();
    // Balls still in flight are recaptured too, wherever they are on the arc.
    for (const Ref<Ball>& ball : balls)
        if (ball)
            ball->Recapture();
    balls.Clear();
    isHandedBack = true;
    OnHandBack();
}

}  // namespace GameAssets::Scripts::InGame
