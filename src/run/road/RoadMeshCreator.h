#pragma once

#include "engine/path/RoadPathHandler.h"
#include "run/road/RoadConfigs.h"

namespace GameAssets::Scripts::Level {

/// Holds the road that the level builder has laid along the path on this same object.
class RoadMeshCreator : public Component {
public:
    Ref<RoadConfigs> roadConfigs;
    std::vector<Ref<Transform>> roadPrefabs;  ///< The road's pieces, from start to end.

    /// Absent when the object has no path.
    Ref<RoadPathHandler> PathHandler() const;

    /// The builder calls these for each piece that it lays, and after the last.
    virtual void OnPrefabRoadGenerated(Transform& piece) = 0;
    virtual void OnMeshRoadGenerated() = 0;

private:
    mutable Ref<RoadPathHandler> roadPathHandler;
};

}  // namespace GameAssets::Scripts::Level
