#pragma once

#include "run/pieces/Descent.h"

namespace GameAssets::Scripts::InGame {

/// Leaves balls to tumble down its steps. It does not take over the run.
class Stair final : public Descent {
public:
    Ref<Collider> startCollider;

private:
    void Start() override;
};

}  // namespace GameAssets::Scripts::InGame
