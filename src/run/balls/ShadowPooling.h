#pragma once

#include "framework/pool/ObjectPool.h"
#include "run/Links.h"

#include <optional>

namespace GameAssets::Scripts::InGame {

/// Makes and recycles the shadows that suit the skin selected when it wakes.
class ShadowPooling : public Component {
public:
    static inline Ref<ShadowPooling> Instance;

    Ref<SkinContainer> skinContainer;
    int poolingAmount = 50;
    Template ballShadowPrefab;
    Template carShadowPrefab;

    bool IsCar() const { return isCar; }
    /// A shadow that is switched on. Switching it off hands it back.
    Transform& Instantiate();

private:
    void Awake() override;

    SceneObject& GetPooled() { return items->FirstFreeOrGrow(); }

    std::optional<ObjectPool> items;
    bool isCar = false;
};

}  // namespace GameAssets::Scripts::InGame
