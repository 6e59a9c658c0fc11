// Turns a finger into an aim and a throw. Its object sits on the ball to be thrown; dragging turns the pivot
// `root`, which swings the pull point round behind the ball, and the throw goes away from that point.
#pragma once

#include "run/Links.h"

namespace Engine {
struct Finger;
}

namespace GameAssets::Scripts::InGame {

class Follower;
class IndicatorHandler;
class PowerCalculator;
class Thrower;

class MovementController : public Component {
public:
    Ref<GameConfigs> configs;
    Ref<BallContainer> container;
    Ref<OrvaneAnalyticsReporter> orvaneAnalyticsReporter;
    Ref<Follower> follower;
    Ref<Thrower> thrower;
    Ref<IndicatorHandler> indicatorHandler;
    Ref<PowerCalculator> powerCalculator;
    Ref<Transform> indicator;  ///< The pull point.
    Ref<Transform> root;       ///< The pivot that carries the aim.
    Ref<VoidGameEvent> onNextLevelLoaded, onGameStart, onTriggerFinish, onGameNotRevived, onCloneRaised;

    /// The player may aim and throw.
    bool IsThrowable() const { return isThrowable; }
    /// Seconds since the current ball became throwable, its rolling included.
    float LastDragDuration() const { return lastDragDuration; }

    /// Blocks hold-to-stop, for whatever has the balls in hand.
    void LockManuelInput() { lockManuelInput = true; }
    void UnLockManuelInput() { lockManuelInput = false; }
    bool IsManuelInputLocked() const { return lockManuelInput; }

    /// Hands the player ball back after a lost run, making it anew if it has gone.
    void Revive();

    /// Turns the aim at once, with no dampening.
    void Translate(Vec2 screenDelta) { angle += TurnFor(screenDelta); }
    void StopLastDragTimer() { dragTimerDisposable.Dispose(); }

private:
    void Awake() override;
    void OnDisable() override { Dispose(); }

    void SubscribeSelectedBall();
    void OnLevelLoaded();
    void OnGameStart();
    void OnCloneRaised();
    void OnFinishEntered();
    void OnSelectedBall(Ball& ball);
    void OnFingerDown(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void OnUpdate();

    void Aim();
    /// In degrees.
    static float TurnFor(Vec2 screenDelta);
    void CheckThrow();
    void CheckManuelInput();
    bool CanHoldToStop() const;
    void BeginAiming();
    void EndAiming();
    void RollOnWithoutThrow();
    void RefreshBalls();
    void ResetAngle();
    void StartLastDragTimer();
    void Dispose();

    float angle = 0;                 ///< Degrees from world +z, unbounded.
    float remainingTranslation = 0;  ///< Degrees of turn not yet applied.
    float manuelThrowTimer = 0;      ///< Seconds of hold left before the balls stop.
    float lastDragDuration = 0;
    bool isFingerDown = false;
    bool isThrowable = false;
    bool isCloned = false;  ///< A clone was raised since aiming last began.
    bool lockManuelInput = false;
    Subscription disposable;
    Subscription dragTimerDisposable;
    Tween tween;
};

}  // namespace GameAssets::Scripts::InGame
