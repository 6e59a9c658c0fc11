/*
 * Three triggers drive the finish: one reveals it, one takes balls into `balls`, and one takes
 * them out again. While balls are inside, `Push` drives them forward and toward the middle of the
 * road on every physics step. Each touch on a watched wall restarts a countdown, and if that runs
 * out with the wall unbroken, `StopBalls` ends the push. `Dispose` closes the entry as well, so
 * the push cannot start again after that.
 */
#include "run/finish/Finish.h"

#include "engine/path/RoadPathHandler.h"
#include "engine/physics/Collider.h"
#include "framework/events/GameEvents.h"
#include "run/balls/BallEvents.h"
#include "run/finish/ChainWall.h"
#include "run/road/LevelOptimizer.h"
#include "services/remote/RemoteValues.h"

#include <utility>

namespace GameAssets::Scripts::InGame {
namespace {

constexpr float MaxPushedSpeed = 25;
constexpr float StopDelay = 2;  ///< Seconds after the last touch on a wall that still stands.

}  // namespace

void Finish::Start() {
    const bool isVortex = RemoteValues::VortexFinishIsEnabled();
    lavaFinish->SetActive(!isVortex);
    vortexFinish->SetActive(isVortex);
    onHideElements.Invoke();

    enterDisposable = OnBallEnter(*this, *enterCollider, [this](Ball& ball) { OnBallEntered(ball); });
    // A ball counts as gone as soon as it touches the exit trigger, not when it has passed
    // through.
    exitDisposable = OnBallEnter(*this, *exitCollider, [this](Ball& ball) { OnBallLeft(ball); });
    showDisposable = OnBallEnter(*this, *showCollider, [this](Ball& ball) { Reveal(ball); });
}

void Finish::SetChainValue(int index, int value) {
    // The two lists may differ in length, so the index is checked against each one.
    for (const auto* walls : {&chains, &fakeChains})
        if (index >= 0 && index < std::ssize(*walls))
            (*walls)[index]->SetChainValues(value);
}

void Finish::OnBallEntered(Ball& ball) {
    // Only the first ball does this. The walls are watched from here on, so an earlier touch on
    // one starts no countdown.
    if (!enterUsed) {
        enterUsed = true;
        onTriggerFinish->Raise();
        SubscribeChains();
        Find<LevelOptimizer>()->DisableRoads();
    }
    // A ball already in the list is not counted twice.
    if (balls.Add(ball))
        ++collectedFinishBallCount;
    // The push keeps running when the list empties. A new first ball merely replaces it, so there
    // is never more than one.
    if (balls.Count() == 1)
        OnUpdate();
}

void Finish::OnBallLeft(Ball& ball) {
    if (!exitUsed) {
        exitUsed = true;
        onFinishEnded->Raise();
    }
    balls.Remove(ball);
}

void Finish::Reveal(const Ball& ball) {
    // A clone does not reveal the finish, and the trigger stays open for the next ball.
    if (ball.Type() == BallType::Clone)
        return;
    showDisposable.Dispose();
    showCollider->object.SetActive(false);
    onShowElements.Invoke();
}

void Finish::OnUpdate() {
    // The road is looked up once for each start of the push, not on every step.
    disposable.Replace(EveryPhysicsStep([this, road = Find<RoadPathHandler>()] { Push(*road); }));
}

void Finish::Push(const RoadPathHandler& road) {
    // A ball that has gone back to the pool may come out again anywhere on the road.
    balls.RemoveIf([](const Ball& ball) { return !ball.object.IsActive(); });
    const Vec3 push = forceDirection->Forward() * force;
    for (const Ref<Ball>& ball : balls) {
        if (ball->IsFree())
            continue;
        // Not normalised, so the pull grows with the distance: a ball 3 units off is drawn back
        // with a strength of 3, beside the default 50 forward.
        const Vec3 towardMiddle = road.path.PointAt(ball->GetDistanceTravel()) - ball->transform.Position();
        ball->Body().AddForce(towardMiddle + push);
        // Without a cap, a steady force would go on speeding up a ball that nothing holds back.
        ball->Body().LimitSpeed(MaxPushedSpeed);
    }
}

void Finish::SubscribeChains() {
    for (const Ref<ChainWall>& chain : chains)
        chain->OnChainValueChanged.Subscribe(*this, std::bind_front(&Finish::OnChainValueChanged, this));
}

void Finish::OnChainValueChanged(const ChainWall& chain, int) {
    // Any touch cancels the pending stop, even when it comes from another wall. The ball that
    // breaks a wall therefore leaves no countdown behind.
    tween.Kill();
    if (!chain.IsBroken())
        tween = After(StopDelay, [this] { StopBalls(); });
}

void Finish::StopBalls() {
    // Ends the push first, so that it no longer acts on the balls put to sleep below.
    Dispose();
    for (const Ref<Ball>& ball : balls) {
        if (ball && ball->IsFree()) {
            ball->Sleep();
            ball->LockClampSpeed();
        }
    }
    // The walls are still watched after a stop, so a later touch can bring control back here. The
    // flag keeps `onStopped` to a single call.
    if (!std::exchange(isStopped, true))
        onStopped.Invoke();
}

// The reveal trigger and the pending stop are left alone.
void Finish::Dispose() {
    disposable.Dispose();
    enterDisposable.Dispose();
    exitDisposable.Dispose();
}

}  // namespace GameAssets::Scripts::InGame
