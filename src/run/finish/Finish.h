// The last stretch of a level. The first ball to enter it wins the level; from there on the finish pushes the
// balls at its chain walls, and gives up on a wall that has counted no ball for a while.
#pragma once

#include "run/Links.h"
#include "run/balls/BallList.h"

namespace GameAssets::Scripts::InGame {

class ChainWall;

class Finish : public Component {
public:
    float force = 50;  ///< Of the forward push.
    Ref<Collider> enterCollider;
    Ref<Collider> exitCollider;
    Ref<Collider> showCollider;     ///< Reveals the finish as the balls draw near.
    Ref<Transform> cameraPoint;     ///< What the camera turns to once a ball is through.
    Ref<Transform> forceDirection;  ///< Faces the way of the push.
    std::vector<Ref<ChainWall>> chains;
    /// They show the same counts, index for index, and are not watched.
    std::vector<Ref<ChainWall>> fakeChains;
    Ref<SceneObject> lavaFinish;
    Ref<SceneObject> vortexFinish;
    Ref<VoidGameEvent> onTriggerFinish;
    Ref<VoidGameEvent> onFinishEnded;
    CallbackList<> onShowElements;
    CallbackList<> onHideElements;
    CallbackList<> onStopped;  ///< A wall has held, and the push is over.

    Ref<Transform> CameraPoint() const { return cameraPoint; }
    /// A ball that leaves by the exit and comes in again counts again.
    int CollectedFinishBallCount() const { return collectedFinishBallCount; }
    /// How many balls the wall at `index` asks for. An index with no wall is skipped.
    void SetChainValue(int index, int value);

    void SubscribeChains();
    void OnChainValueChanged(const ChainWall& chain, int value);
    /// Starts the push afresh.
    void OnUpdate();
    void StopBalls();
    void Dispose();

private:
    void Start() override;

    void OnBallEntered(Ball& ball);
    void OnBallLeft(Ball& ball);
    void Reveal(const Ball& ball);
    void Push(const RoadPathHandler& road);

    Subscription enterDisposable, exitDisposable, showDisposable;
    Subscription disposable;  ///< The push.
    Tween tween;              ///< The pending stop.
    BallList balls;           ///< Between the entry and the exit.
    int collectedFinishBallCount = 0;
    bool enterUsed = false;
    bool exitUsed = false;
    bool isStopped = false;
};

}  // namespace GameAssets::Scripts::InGame
