#pragma once

#include "framework/pool/ObjectPool.h"
#include "run/Links.h"
#include "run/balls/Attachments.h"

#include <optional>

namespace GameAssets::Scripts::InGame {

/// Puts the chosen costume on every active ball, if the costume shop is enabled and that costume unlocked.
class CostumeController : public Component {
public:
    static inline Ref<CostumeController> Instance;

    Ref<GameConfigs> configs;
    Ref<SkinContainer> skinContainer;
    Ref<CostumeContainer> costumeContainer;
    Ref<VoidGameEvent> onNextLevelLoaded;
    int poolingAmount = 50;

    void Add(Transform& target);
    void Remove(const Transform& target) { items.Remove(target); }

private:
    void Awake() override;

    Transform& Instantiate();
    SceneObject& GetPooled() { return poolItems->FirstFreeOrGrow(); }
    void OnUpdate();

    std::optional<ObjectPool> poolItems;  ///< Absent when no costume is worn.
    Attachments items;
    Subscription disposable;
};

}  // namespace GameAssets::Scripts::InGame
