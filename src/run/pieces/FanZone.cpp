/*
 * Shows its elements from the start and flies each ball that enters, until the hand-back stops
 * further entries and later hides the elements.
 */
#include "run/pieces/FanZone.h"

#include "run/balls/BallEvents.h"

namespace GameAssets::Scripts::InGame {

void FanZone::Start() {
    onShowElements.Invoke();
    enterDisposable = OnBallEnter(*this, *upCollider, [this](Ball& ball) { OnTriggerBall(ball, nullptr); });
}

void FanZone::OnHandBack() {
    constexpr float HideDelay = 3;
    enterDisposable.Dispose();
    After(HideDelay, [this] { onHideElements.Invoke(); });
}

}  // namespace GameAssets::Scripts::InGame
