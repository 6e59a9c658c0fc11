/*
 * Pulls released balls down and along the road on each physics step. The first entry begins the
 * take-over and starts the pull; the first listed ball to reach the exit ends both, drops the two
 * triggers and leaves the rest to the sweep in Descent. Elements show from the start and hide 3
 * seconds after that exit.
 */
#include "run/pieces/Hole.h"

#include "engine/path/RoadPathHandler.h"
#include "engine/physics/RigidBody.h"
#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts::InGame {

void Hole::Start() {
    onShowElements.Invoke();
    enterDisposable = OnBallEnter(*this, *enterCollider, [this](Ball& ball) { OnEnter(ball); });
    exitDisposable = OnBallEnter(*this, *exitCollider, [this](Ball& ball) { OnExit(ball); });
}

void Hole::OnEnter(Ball& ball) {
    takeOver.Begin(*onCloneRaised, TakeOver::Rig::LeftFollowing);
    Drop(ball);
    // Balls never leave the list, so the pull starts with the first and later balls join the
    // running loop.
    if (balls.Count() == 1)
        OnUpdate();
}

void Hole::OnUpdate() {
    // The road is looked up once here, not on each step.
    disposable.Replace(EveryPhysicsStep([this, road = Find<RoadPathHandler>()] {
        for (const Ref<Ball>& ball : balls)
            if (ball && ball->IsFree())
                Pull(*ball, *road);
    }));
}

void Hole::Pull(Ball& ball, const RoadPathHandler& road) const {
    constexpr float MaxSpeed = 35;
    const Vec3 toRoad = road.path.PointAt(ball.GetDistanceTravel()) - ball.transform.Position();
    // The pull toward the road grows with distance, 10 units off giving a force of 10, while the
    // forward part stays constant.
    ball.Body().AddForce(toRoad + forceDirection->Forward() * force);
    ball.Body().LimitSpeed(MaxSpeed);
}

void Hole::OnExit(Ball& ball) {
    constexpr float SweepDelay = 0.1f;
    constexpr float HideDelay = 3;
    // A ball that did not come in through the entrance must not end the piece.
    if (!Catch(ball, SweepDelay))
        return;
    // Dropping the subscriptions keeps a second exit from ending the take-over again. The pending
    // sweep is held apart from them and still runs.
    disposable.Dispose();
    enterDisposable.Dispose();
    exitDisposable.Dispose();
    takeOver.End();
    After(HideDelay, [this] { onHideElements.Invoke(); });
}

}  // namespace GameAssets::Scripts::InGame
