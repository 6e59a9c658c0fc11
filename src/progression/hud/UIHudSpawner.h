#pragma once

#include "framework/pool/ObjectPool.h"
#include "progression/Links.h"
#include "run/RewardDisplays.h"

#include <optional>

namespace GameAssets::Scripts::UI {

/// Short texts that rise above a point of the road. While all of them are in use, further ones are dropped.
class UIHudSpawner : public FloatingTexts {
public:
    static inline Ref<UIHudSpawner> Instance;

    Template textPrefab;  ///< Has a `Label` on its root.
    int poolAmount = 100;

    void SpawnText(const Transform& target, Vec3 offset, const std::string& message, Color color) override;

private:
    void Awake() override;

    Ref<Camera> camera;
    std::optional<ObjectPool> scoreTexts;
};

}  // namespace GameAssets::Scripts::UI
