#pragma once

#include "run/Links.h"

namespace Engine {
class Collider;
}

namespace GameAssets::Scripts::InGame {

/// Drags a ball under and takes it out of the run. The run ends when it takes the last.
class Lava : public Component {
public:
    Ref<GameConfigs> configs;
    Ref<Collider> enterCollider;
    Ref<Transform> reSpawnPoint;  ///< On the road, where a revive starts from.
    CallbackList<Ball&> onBallCaught;

private:
    void Start() override;

    void Swallow(Ball& ball);
};

}  // namespace GameAssets::Scripts::InGame
