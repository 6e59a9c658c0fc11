#pragma once

#include "engine/render/AuthoringMarks.h"
#include "run/road/RoadMeshCreator.h"

namespace GameAssets::Scripts::Level {

/// Marks a level's road, and the place on it where the follow rig starts.
class RoadHandler : public RoadMeshCreator, public AuthoringMarks {
public:
    float distanceTravelled = 1;

    float DistanceTravelled() const { return distanceTravelled; }
    Vec3 GetPositionByDistance(float distance) const;
    Quat GetRotationByDistance(float distance) const;

    /// The range of `distanceTravelled`.
    float Min() const { return 0; }
    float Max() const;

    void OnPrefabRoadGenerated(Transform&) override {}
    void OnMeshRoadGenerated() override {}
    void DrawMarks(MarkPen& pen) override;
};

}  // namespace GameAssets::Scripts::Level
