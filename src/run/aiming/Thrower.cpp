/*
 * Gives the player ball its impulse, then polls the farthest ball until it has been slow for long
 * enough. `Throw` and `WatchWithoutThrow` both start that watch through `CheckThrowAction`.
 * `CheckSettled` leads either to `ForceStop`, which emits the ball to aim next, or to `EndRun`,
 * which completes the level; both cancel the watch first.
 */
#include "run/aiming/Thrower.h"

#include "engine/physics/RigidBody.h"
#include "framework/events/GameEvents.h"
#include "framework/feedback/CameraFeedback.h"
#include "framework/feedback/HapticFeedback.h"
#include "framework/game/GameConfigs.h"
#include "framework/sound/SFXPlayer.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "run/GameStatusHandler.h"
#include "run/balls/BallContainer.h"

namespace GameAssets::Scripts::InGame {
namespace {

constexpr float FirstThrowBoost = 1.5f;
constexpr float ClonedRestSpeed = 0.15f;
constexpr float MissedRestSpeed = 0.1f;
/// Counted only on the frames that the check runs, so it lasts `updateInterval` times as long.
constexpr float RestDuration = 0.1f;

}  // namespace

void Thrower::Awake() {
    onGameNotRevived->Subscribe(*this, [this] { Dispose(); });
}

void Thrower::Throw(Vec3 pullPoint) {
    SFXPlayer::Instance->PlayThrow();
    cameraFeedback->Shake(ShakeTypes::Medium);
    hapticFeedback->Haptic(HapticTypes::MediumImpact);

    // A kinematic body ignores forces, so the ball must be let go before the impulse is added.
    LetGoOfPlayerBall();
    const float power = upgradeConfigs->GetPowerValue() * (isFirstThrow ? FirstThrowBoost : 1);
    const Vec3 direction = (transform.Position() - pullPoint).Normalized();
    container->GetPlayerBall()->Body().AddForce(direction * power, ForceMode::Impulse);
    isFirstThrow = false;
    CheckThrowAction();
}

void Thrower::WatchWithoutThrow() {
    LetGoOfPlayerBall();
    CheckThrowAction();
    // Set after `CheckThrowAction`, which clears the flag; set any earlier it would be lost, and
    // coming to rest would end the run.
    isCloned = true;
}

void Thrower::LetGoOfPlayerBall() {
    Ball& ball = *container->GetPlayerBall();
    ball.Recapture();
    ball.Body().SetKinematic(false);
}

void Thrower::CheckThrowAction() {
    isCloned = false;
    ResetTimers();
    cloneDisposable.Replace(onCloneRaised->Subscribe(*this, [this] { isCloned = true; }));
    disposable.Replace(EveryFrame([this] {
        if (Time::IsEveryNthFrame(configs->UpdateInterval()))
            CheckSettled();
    }));
}

// With no ball left, the watch goes on until the game counts as finished. A clone raised during
// the watch switches the later checks to the other speed limit and timer.
void Thrower::CheckSettled() {
    const bool isFinished = GameStatusHandler::Instance->IsFinished();
    const Ref<Ball> farthest = container->SortFarthestBall();
    if (!farthest) {
        if (isFinished)
            EndRun();
    } else if (!isCloned) {
        if (!HasRested(*farthest, MissedRestSpeed, failTimer))
            return;
        if (const Ref<Ball> playerBall = container->GetPlayerBall())
            playerBall->Sleep();
        EndRun();
    } else if (HasRested(*farthest, ClonedRestSpeed, timer)) {
        if (isFinished)
            EndRun();
        else
            ForceStop(farthest);
    }
}

// One check at or above `restSpeed` refills both timers, so the slow checks must follow one
// another without a break.
bool Thrower::HasRested(const Ball& ball, float restSpeed, float& timeLeft) {
    if (ball.GetSpeed() < restSpeed)
        timeLeft -= Time::Delta();
    else
        ResetTimers();
    return timeLeft < 0;
}

void Thrower::ResetTimers() {
    timer = failTimer = RestDuration;
}

void Thrower::ForceStop(Ref<Ball> ball) {
    // Cancelled before the emit, so that a listener which throws at once keeps the new watch it
    // starts.
    Dispose();
    if (const Ref<Ball> next = ball ? ball : container->SortFarthestBall())
        OnSelectedBall.Emit(*next);
}

void Thrower::EndRun() {
    Dispose();
    GameStatusHandler::Instance->LevelCompleted();
}

void Thrower::Dispose() {
    disposable.Dispose();
    cloneDisposable.Dispose();
}

}  // namespace GameAssets::Scripts::InGame
