/*
 * A ball that touches the lava is released and pulled down, and a short moment later it is removed
 * and set at the respawn point. That point is offered to the ball's container straight away,
 * before the removal.
 */
#include "run/obstacles/Lava.h"

#include "engine/physics/RigidBody.h"
#include "framework/game/GameConfigs.h"
#include "run/balls/BallContainer.h"
#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts::InGame {
namespace {

constexpr float Pull = 20;
constexpr float SinkDuration = 0.25f;

}  // namespace

void Lava::Start() {
    OnBallEnter(*this, *enterCollider, [this](Ball& ball) { Swallow(ball); });
}

void Lava::Swallow(Ball& ball) {
    const Vec3 respawnPoint = reSpawnPoint->Position() + Vec3::Up * configs->BallUpValue();
    ball.Release();
    // Down is taken from the lava's own up, so a tilted pool pulls along its tilt.
    ball.Body().AddForce(transform.Up() * -Pull);
    ball.container->OfferRespawnPoint(ball, respawnPoint);
    ball.WhileInPlayAfter(SinkDuration, [&ball, respawnPoint] {
        ball.Remove(true);
        ball.transform.SetPosition(respawnPoint);
    });
    // Listeners hear of the catch at once, while the ball is still sinking.
    onBallCaught.Invoke(ball);
}

}  // namespace GameAssets::Scripts::InGame
