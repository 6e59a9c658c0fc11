#pragma once

#include "run/Links.h"
#include "run/obstacles/PatrollingObstacle.h"

#include <array>

namespace GameAssets::Scripts::InGame {

/// A big ball on patrol, which bursts into twice as many balls as a clone. Its collider is on its object.
class SpecialBall : public PatrollingObstacle {
public:
    static constexpr float Speed = 6;

    SpecialBall() : PatrollingObstacle(Speed, Tweens::TurnAxes::VerticalOnly) {}

    Ref<GameConfigs> configs;
    Ref<UpgradeConfigs> upgradeConfigs;
    Ref<BallContainer> ballContainer;
    /// Its looks for plain skins, for "WHEEL" and for "CAR"; all off.
    std::array<Ref<SceneObject>, 3> skins;
    Ref<VoidGameEvent> onCloneRaised;

private:
    void Start() override;

    void ChangeSkin();
    void SpawnBalls(Ball& targetBall);
    Ball& Launch(const Ball& targetBall) const;

    bool isUsed = false;
};

}  // namespace GameAssets::Scripts::InGame
