/*
 * Finds the path on first use and keeps it; while none is found, each call searches again.
 */
#include "run/road/RoadMeshCreator.h"

namespace GameAssets::Scripts::Level {

Ref<RoadPathHandler> RoadMeshCreator::PathHandler() const {
    if (!roadPathHandler)
        roadPathHandler = object.Find<RoadPathHandler>();
    return roadPathHandler;
}

}  // namespace GameAssets::Scripts::Level
