/*
 * Carries balls down a helix by setting their velocity on each step, with the rig at the leader's
 * point. Touching the trigger begins the take-over and boards the ball. At a progress of 1 a ball
 * is pushed off, recaptured and dropped from the list, and the first to do so starts the
 * hand-back.
 */
#include "run/pieces/SpiralMovement.h"

#include "engine/physics/RigidBody.h"
#include "framework/events/GameEvents.h"
#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts::InGame {

void SpiralMovement::Start() {
    OnBallEnter(*this, *enterCollider, [this](Ball& ball) { OnTriggerBall(ball); });
    OnBallStay(*this, *enterCollider, [this](Ball& ball) { OnTriggerBall(ball); });
    // The end of the game stops the drive even with balls still listed.
    onGameEnded->Subscribe(*this, [this] { StopDrive(); });
}

void SpiralMovement::OnTriggerBall(Ball& ball) {
    takeOver.Begin(*onCloneRaised, TakeOver::Rig::Carried, hapticFeedback.Get());
    Board(ball);
}

void SpiralMovement::Drive() {
    if (takeOver.IsCarryingRig())
        takeOver.PlaceRig(PointAt(LeadPercent()));
    DriveBalls([](RigidBody& body, Vec3 pull) { body.SetVelocity(pull); },
               [this](Ball& ball) {
                   CheckMovementComplete(ball);
                   // This also drops a ball that something else has recaptured, so the drive can
                   // stop once the list is empty.
                   return !ball.IsFree();
               });
}

void SpiralMovement::CheckMovementComplete(Ball& ball) {
    constexpr float PushOff = 20;
    constexpr float UnlockDelay = 0.25f;
    if (percents[ball] < 1)
        return;
    // The push is given while the ball is still free, before the recapture.
    ball.Body().AddForce(throwPoint->Forward() * PushOff);
    ball.Recapture();
    takeOver.Complete(*this, UnlockDelay);
}

}  // namespace GameAssets::Scripts::InGame
