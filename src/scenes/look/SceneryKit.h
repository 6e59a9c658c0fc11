#pragma once

#include "scenes/look/SceneryProps.h"

#include <array>

namespace Cascade {

/// What the scenery of one zone is made of. Meshes are made when they are first asked for.
class SceneryKit {
public:
    static constexpr int IslandCount = 6, CloudCount = 2;

    Color land, cliff, cloud;
    std::vector<SceneryProp> props;  ///< Neither of these is empty.
    std::vector<Color> colors;

    /// The origin is the middle of its top.
    const Mesh& Island(int index);
    const Mesh& Cloud(int index);

private:
    MeshBuilder MakeIsland(int index) const;
    MeshBuilder MakeCloud(int index) const;

    std::array<std::shared_ptr<Mesh>, IslandCount> islands;
    std::array<std::shared_ptr<Mesh>, CloudCount> clouds;
};

}  // namespace Cascade
