/*
 * Switches a run between aiming and rolling, with isThrowable telling which. While aiming, drags
 * turn the root, and lifting the finger throws and starts the rolling phase. The thrower later
 * reports a selected ball, which becomes the player ball and opens the next aim. A clone or the
 * finish can cut aiming short without a throw. While rolling, holding a finger down long enough
 * forces a stop, once a clone has been raised.
 */
#include "run/aiming/MovementController.h"

#include "framework/events/GameEvents.h"
#include "run/GameStatusHandler.h"
#include "run/aiming/Dampening.h"
#include "run/aiming/IndicatorHandler.h"
#include "run/aiming/PowerCalculator.h"
#include "run/aiming/Thrower.h"
#include "run/balls/BallContainer.h"
#include "run/balls/BallController.h"
#include "run/balls/BallPooling.h"
#include "run/camera/Follower.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::InGame {
namespace {

/// Seconds for which hold-to-stop is blocked after a clone has cut the aiming short, as the finger is still
/// down.
constexpr float InterruptionLock = 0.5f;

/// A finger that came down on the interface belongs to the interface until it is lifted.
bool IsAiming(const Finger& finger) {
    return !finger.startedOverUi;
}

}  // namespace

void MovementController::Awake() {
    onNextLevelLoaded->Subscribe(*this, [this] { OnLevelLoaded(); });
    onGameStart->Subscribe(*this, [this] { OnGameStart(); });
    onCloneRaised->Subscribe(*this, [this] { OnCloneRaised(); });
    onTriggerFinish->Subscribe(*this, [this] { OnFinishEntered(); });
    onGameNotRevived->Subscribe(*this, [this] { Dispose(); });
    SubscribeSelectedBall();
    Touch().onFingerDown.Subscribe(*this, [this](const Finger& finger) { OnFingerDown(finger); });
    Touch().onFingerUp.Subscribe(*this, [this](const Finger& finger) { OnFingerUp(finger); });
    disposable.Replace(EveryFrame([this] { OnUpdate(); }));
}

void MovementController::SubscribeSelectedBall() {
    thrower->OnSelectedBall.Subscribe(*this, [this](Ball& ball) { OnSelectedBall(ball); });
}

void MovementController::OnLevelLoaded() {
    follower->Init();
    thrower->Init();
    indicatorHandler->Init();
}

void MovementController::OnGameStart() {
    lockManuelInput = false;
    BeginAiming();
}

void MovementController::OnSelectedBall(Ball& ball) {
    transform.SetPosition(ball.transform.Position());
    container->SetPlayerBall(ball);
    follower->MovePlayer();
    container->SleepBalls();
    // Must come before BeginAiming, which sets this duration back to zero.
    orvaneAnalyticsReporter->ReportBallReleased(lastDragDuration);
    BeginAiming();
}

void MovementController::BeginAiming() {
    isThrowable = true;
    // Hold-to-stop thus stays off in the next roll until a clone is raised.
    isCloned = false;
    ResetAngle();
    indicatorHandler->Show();
    BallController::Instance->ShowIndicators();
    StartLastDragTimer();
}

void MovementController::EndAiming() {
    isThrowable = false;
    ResetAngle();
    indicatorHandler->Hide();
    BallController::Instance->HideIndicators();
    follower->MovePath();
}

void MovementController::OnFingerDown(const Finger& finger) {
    if (IsAiming(finger))
        isFingerDown = true;
}

void MovementController::OnFingerUp(const Finger& finger) {
    if (!IsAiming(finger))
        return;
    if (isThrowable)
        CheckThrow();
    isFingerDown = false;
}

void MovementController::OnUpdate() {
    // A second aiming finger suspends the turning. With no finger down Aim still runs, so the rest
    // of a drag plays out smoothly.
    if (isThrowable && std::ranges::count_if(Touch().Fingers(), IsAiming) <= 1)
        Aim();
    CheckManuelInput();
}

void MovementController::Aim() {
    remainingTranslation += TurnFor(Touch().ScreenDelta());
    // The drag is paid out over several frames, but its total is kept: with 10 pending and a share
    // of a quarter, this frame turns by 2.5 and leaves 7.5.
    angle += TakeDampened(remainingTranslation, *configs);
    root->SetLocalRotation(Quat::Yaw(angle));
    powerCalculator->UpdateValues();
}

float MovementController::TurnFor(Vec2 screenDelta) {
    return screenDelta.x * RemoteValues::GetSensitivity() * Time::Delta();
}

void MovementController::CheckThrow() {
    if (!std::ranges::find_if(Touch().Fingers(), IsAiming)->isHeld)
        return;
    // The pull point is read before EndAiming, which resets the angle and the power.
    thrower->Throw(indicator->Position());
    EndAiming();
}

// The hold must be unbroken: on any frame where a condition fails, the timer goes back to its full
// duration. It also refills after a forced stop, so a continued hold has to last the whole time
// again.
void MovementController::CheckManuelInput() {
    if (CanHoldToStop()) {
        manuelThrowTimer -= Time::Delta();
        if (manuelThrowTimer >= 0)
            return;
        thrower->ForceStop();
    }
    manuelThrowTimer = configs->ManuelThrowDuration();
}

bool MovementController::CanHoldToStop() const {
    const GameStatusHandler& status = *GameStatusHandler::Instance;
    const Ref<Ball> farthest = container->GetFarthestBall();
    return isFingerDown && !isThrowable && isCloned && !lockManuelInput && !status.IsFinished() &&
           !status.IsEnded() && farthest && !farthest->IsFree();
}

void MovementController::OnCloneRaised() {
    // Noted even while rolling, since that is what permits hold-to-stop. The rest applies only to
    // a clone that arrives during aiming.
    isCloned = true;
    if (!isThrowable)
        return;
    RollOnWithoutThrow();
    lockManuelInput = true;
    // The balls are refreshed a second time when the lock ends. After the finish the lock is left
    // on, which changes nothing, because CanHoldToStop refuses then anyway.
    tween.Replace(After(InterruptionLock, [this] {
        if (GameStatusHandler::Instance->IsFinished())
            return;
        RefreshBalls();
        lockManuelInput = false;
    }));
}

void MovementController::OnFinishEntered() {
    // Aiming is closed before Dispose, which ends the frame updates and touch handling that could
    // otherwise have closed it.
    if (isThrowable)
        RollOnWithoutThrow();
    Dispose();
}

void MovementController::RollOnWithoutThrow() {
    thrower->WatchWithoutThrow();
    RefreshBalls();
    EndAiming();
}

void MovementController::RefreshBalls() {
    container->ReUpdatePositions();
    container->ReUpdateValues();
}

void MovementController::Revive() {
    Ref<Ball> ball = container->GetPlayerBall();
    // With a respawn point, a new ball of the player ball's prefab is set up and added to the
    // container first. Without one, the present player ball is handed to the thrower.
    if (const std::optional<Vec3> place = container->RespawnPoint()) {
        ball = BallPooling::Instance->Instantiate(ball->PrefabName(), *place);
        container->SetBallValues(*ball);
        container->AddBall(*ball, false);
    }
    thrower->ForceStop(ball);
    manuelThrowTimer = configs->ManuelThrowDuration();
}

void MovementController::ResetAngle() {
    // The pending turn is cleared too, or the rest of an old drag would rotate the next aim.
    angle = remainingTranslation = 0;
    root->SetLocalRotation({});
    powerCalculator->ResetValues();
}

void MovementController::StartLastDragTimer() {
    lastDragDuration = 0;
    dragTimerDisposable.Replace(EveryFrame([this] { lastDragDuration += Time::Delta(); }));
}

void MovementController::Dispose() {
    disposable.Dispose();
    StopLastDragTimer();
    Touch().ClearListeners();
}

}  // namespace GameAssets::Scripts::InGame
