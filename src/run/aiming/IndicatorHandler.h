#pragma once

#include "run/Links.h"

#include <vector>

namespace Engine {
class LineRenderer;
}

namespace GameAssets::Scripts::InGame {

/// The aim line: where a throw would go, bounces included, draped over the road.
class IndicatorHandler : public Component {
public:
    static constexpr float CastRadius = 0.25f;  ///< Of the sweep that finds the bounces.

    Ref<GameConfigs> configs;
    Ref<UpgradeConfigs> upgradeConfigs;
    Ref<SceneObject> lineBase;
    Ref<LineRenderer> throwPowerLine;
    Ref<Transform> indicator;   ///< The pull point.
    Ref<RoadPathHandler> road;  ///< Absent until a level has loaded.
    Ref<VoidGameEvent> onTriggerFinish, onGameNotRevived;

    void Show();
    void Hide();
    void Dispose() { Hide(); }
    void SetActiveLines(bool value);
    /// Switches the whole line object, whether or not the line is shown.
    void SetActiveIndicatorRoot(bool value) { lineBase->SetActive(value); }

    /// Finds the level's road.
    void Init();
    /// The line's length.
    float GetThrowDistance() const;
    /// The height of the road nearest to `point`.
    float GetDownPosition(Vec3 point) const;

private:
    void Awake() override;

    void OnUpdate();
    void CheckLineTargets();
    void FindCorners();
    /// `point` at a quarter of a ball's height over the road, plus `lift`.
    Vec3 Draped(Vec3 point, float lift) const;

    int maxVertCount = 10;      ///< One more than the most bounces.
    std::vector<Vec3> targets;  ///< The start, the bounces and the end.
    bool isVisible = false;
    Subscription disposable;
};

}  // namespace GameAssets::Scripts::InGame
