// Throws the player ball, then watches the farthest ball until it comes to rest. If the throw raised a clone,
// that ball is handed back for the next throw; if it raised none, or the finish has been entered, the run
// ends.
#pragma once

#include "run/Links.h"

namespace GameAssets::Scripts::InGame {

class Thrower : public Component {
public:
    Ref<GameConfigs> configs;
    Ref<UpgradeConfigs> upgradeConfigs;
    Ref<BallContainer> container;
    Ref<CameraFeedback> cameraFeedback;
    Ref<HapticFeedback> hapticFeedback;
    Ref<VoidGameEvent> onCloneRaised, onGameNotRevived;

    Subject<Ball&> OnSelectedBall;  ///< The hand-over: this is the ball to aim next.

    /// Marks the next throw as the level's first, which is the strongest.
    void Init() { isFirstThrow = true; }
    /// Away from `pullPoint`, through this object.
    void Throw(Vec3 pullPoint);
    /// For a run that has moved on by itself while the player was aiming: lets go of the player ball, and
    /// watches as after a throw that raised a clone.
    void WatchWithoutThrow();
    /// Stops watching and hands over `ball`, or the farthest.
    void ForceStop(Ref<Ball> ball = {});
    void Dispose();

private:
    void Awake() override;
    void OnDisable() override { Dispose(); }

    void LetGoOfPlayerBall();
    void CheckThrowAction();
    void CheckSettled();
    /// Counts `timeLeft` down while the ball is slower than `restSpeed`.
    bool HasRested(const Ball& ball, float restSpeed, float& timeLeft);
    void EndRun();
    void ResetTimers();

    float timer = 0;      ///< Seconds of rest still needed after a throw that raised a clone.
    float failTimer = 0;  ///< The same after one that raised none.
    bool isCloned = false;
    bool isFirstThrow = true;
    Subscription disposable;
    Subscription cloneDisposable;
};

}  // namespace GameAssets::Scripts::InGame
