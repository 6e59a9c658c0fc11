#pragma once

#include "run/Links.h"
#include "run/balls/Attachments.h"

namespace GameAssets::Scripts::InGame {

/// Keeps a blob shadow under each target. Shadows are seen at the angles (0, the target's yaw + 90, -180).
class ShadowController : public Component {
public:
    static inline Ref<ShadowController> Instance;

    Ref<GameConfigs> configs;
    Vec3 ballShadowOffset;  ///< Per unit of ball size.
    Vec3 carShadowOffset;
    Ref<VoidGameEvent> onNextLevelLoaded;

    void Add(Transform& target);
    /// Harmless for a target that has none.
    void Remove(const Transform& target) { shadows.Remove(target); }

private:
    void Awake() override { Instance = this; }
    void Start() override;
    void OnDisable() override { disposable.Dispose(); }

    void OnUpdateForBalls();

    Attachments shadows;
    Subscription disposable;
};

}  // namespace GameAssets::Scripts::InGame
