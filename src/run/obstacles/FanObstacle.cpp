/*
 * Keeps a list of the balls in the wind zone and pushes each one on every physics step. The step
 * callback lives only while the list has balls in it: the first to enter starts it and the last to
 * leave ends it.
 */
#include "run/obstacles/FanObstacle.h"

#include "engine/physics/RigidBody.h"
#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts::InGame {

void FanObstacle::Start() {
    enterDisposable = OnBallEnter(*this, *windCollider, [this](Ball& ball) {
        balls.Add(ball);
        if (balls.Count() == 1)
            OnUpdate();
    });
    exitDisposable = OnBallExit(*this, *windCollider, [this](Ball& ball) {
        balls.Remove(ball);
        if (balls.IsEmpty())
            disposable.Dispose();
    });
}

void FanObstacle::OnUpdate() {
    disposable.Replace(EveryPhysicsStep([this] { Blow(); }));
}

Vec3 FanObstacle::Wind() const {
    // With a physics step of 0.02 seconds the factor is 2, so a `windForce` of 30 pushes with 60.
    constexpr float ForcePerUnit = 100 * Time::FixedDelta;
    return transform.Forward() * (windForce * ForcePerUnit);
}

void FanObstacle::Blow() const {
    const Vec3 force = Wind();
    for (const Ref<Ball>& ball : balls)
        if (ball)
            ball->Body().AddForce(force);
}

// The triggers are closed too, or the next ball to enter would start the wind again.
void FanObstacle::Dispose() {
    disposable.Dispose();
    enterDisposable.Dispose();
    exitDisposable.Dispose();
}

}  // namespace GameAssets::Scripts::InGame
