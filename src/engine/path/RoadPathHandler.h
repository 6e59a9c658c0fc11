#pragma once

#include "engine/path/RoadPath.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Puts a level's road path in its scene, where the run finds it by type.
class RoadPathHandler : public Component {
public:
    explicit RoadPathHandler(RoadPath path) : path(std::move(path)) {}

    const RoadPath path;
};

}  // namespace Engine
