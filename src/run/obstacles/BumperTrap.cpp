/*
 * Every ball that enters the trigger is checked against the last one hit, then thrown back, and
 * the head bounces. The knock and the bounce are gated separately, so a crowd is knocked back ball
 * by ball while one bounce plays.
 */
#include "run/obstacles/BumperTrap.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/sound/SFXPlayer.h"
#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts::Trap {

void BumperTrap::Awake() {
    OnBallEnter(*this, object.Get<Collider>(), [this](Ball& ball) { KnockBack(ball); });
}

void BumperTrap::KnockBack(Ball& ball) {
    // Ball A can be hit again once ball B has been hit in between.
    if (lastTriggerBall.Get() == &ball)
        return;
    lastTriggerBall = ball;
    // Only the direction comes from the velocity, so slow and fast balls get the same impulse.
    ball.Body().AddForce(-ball.Body().Velocity().Normalized() * power, ForceMode::Impulse);
    if (!isUsed)
        Bounce();
}

void BumperTrap::Bounce() {
    constexpr float Duration = 0.5f, Elasticity = 0.5f;
    constexpr int Vibrato = 3;
    SFXPlayer::Instance->PlayBump();
    isUsed = true;
    Tweens::PunchScale(*this, *head, Vec3::One, Duration, Vibrato, Elasticity).OnComplete([this] {
        // Each bounce starts from exactly full size, so small errors cannot add up.
        head->SetLocalScale(Vec3::One);
        isUsed = false;
    });
}

}  // namespace GameAssets::Scripts::Trap
