/*
 * Pairs each target with a pooled shadow and moves them all in one frame loop, started at level
 * load.
 */
#include "run/balls/ShadowController.h"

#include "framework/events/GameEvents.h"
#include "framework/game/GameConfigs.h"
#include "run/balls/ShadowPooling.h"

namespace GameAssets::Scripts::InGame {

// Runs in Start because ShadowPooling sets its Instance and IsCar in Awake.
void ShadowController::Start() {
    shadows.offset =
        (ShadowPooling::Instance->IsCar() ? carShadowOffset : ballShadowOffset) * configs->BallSize();
    shadows.tilt = Quat::Euler({0, 90, -180});
    onNextLevelLoaded->Subscribe(*this, [this] { OnUpdateForBalls(); });
}

void ShadowController::Add(Transform& target) {
    shadows.Add(target, ShadowPooling::Instance->Instantiate());
}

void ShadowController::OnUpdateForBalls() {
    disposable.Replace(EveryFrame([this] { shadows.Follow(); }));
}

}  // namespace GameAssets::Scripts::InGame
