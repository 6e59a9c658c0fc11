/*
 * Pushes a ball along the way the pad faces, by an amount that grows with the ball's speed up to a
 * cap, and holds the ball's clamp lock for a limited time.
 */
#include "run/obstacles/Speeder.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts::InGame {

void Speeder::Awake() {
    OnBallEnter(*this, object.Get<Collider>(), [this](Ball& ball) { Boost(ball); });
}

void Speeder::Boost(Ball& ball) {
    // The same ball is boosted again only after another has been.
    if (lastBall.Get() == &ball)
        return;
    lastBall = ball;

    const auto limited = [](float value) { return std::clamp(value, 0.0f, PowerLimit); };
    ball.LockClampSpeed();
    // With a speed of 8, a `power` of 2 and a `maxPower` of 12, all within the limit, the push is
    // 12 rather than 16. A negative setting counts as 0.
    ball.Body().AddForce(transform.Forward() * std::min(ball.GetSpeed() * limited(power), limited(maxPower)));
    ball.WhileInPlayAfter(std::clamp(powerDuration, 0.0f, DurationLimit),
                          [&ball] { ball.UnLockClampSpeed(); });
}

}  // namespace GameAssets::Scripts::InGame
