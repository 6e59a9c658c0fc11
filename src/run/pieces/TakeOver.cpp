/*
 * Suspends the normal run for a set piece and later restores it. Begin stops auto-destroy, locks
 * the input and, for a carried rig, takes the follower off its path. The way back is either
 * Complete, which works through two delays, or End, which acts at once; both need Begin to have
 * run, since it finds the controller that they unlock.
 */
#include "run/pieces/TakeOver.h"

#include "framework/events/GameEvents.h"
#include "framework/feedback/HapticFeedback.h"
#include "run/aiming/MovementController.h"
#include "run/balls/BallController.h"
#include "run/camera/Follower.h"

#include <utility>

namespace GameAssets::Scripts::InGame {

void TakeOver::Begin(VoidGameEvent& onCloneRaised, Rig rig, const HapticFeedback* haptics) {
    if (std::exchange(isTrigger, true))
        return;
    BallController::Instance->DisableAutoDestroy();
    movementController = Find<MovementController>();
    movementController->LockManuelInput();
    if (rig == Rig::Carried) {
        // The link is set only for a carried rig, and so tells IsCarryingRig and ResumeRun whether
        // there is one to place or give back.
        follower = Find<Follower>();
        follower->Dispose();
    }
    if (haptics)
        haptics->Haptic(HapticTypes::MediumImpact);
    onCloneRaised.Raise();
}

// Call this only while IsCarryingRig holds, as the follower may be absent otherwise.
void TakeOver::PlaceRig(Vec3 position) {
    follower->transform.SetPosition(position);
}

void TakeOver::Complete(const Object& piece, float unlockDelay, std::function<void()> beforeHandBack) {
    constexpr float HandBackDelay = 0.5f;
    if (std::exchange(isCompleted, true))
        return;
    // The piece is held by reference and this object by pointer, so both must outlast the delays.
    Tweens::Delay(piece, HandBackDelay, [=, this, &piece] {
        // The callback comes first, so that a piece can put its balls back on the road before
        // auto-destroy resumes.
        if (beforeHandBack)
            beforeHandBack();
        ResumeRun();
        // This delay starts after the first one: an `unlockDelay` of 0.25 unlocks the input 0.75
        // seconds after the first completion.
        Tweens::Delay(piece, unlockDelay, [this] { movementController->UnLockManuelInput(); });
    });
}

void TakeOver::End() {
    movementController->UnLockManuelInput();
    ResumeRun();
}

void TakeOver::ResumeRun() {
    if (follower)
        follower->MovePath();
    BallController::Instance->EnableAutoDestroy();
}

}  // namespace GameAssets::Scripts::InGame
