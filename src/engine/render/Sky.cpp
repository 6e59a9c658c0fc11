/*
 * Hands out the settings that the current world keeps, for changing in place.
 */
#include "engine/render/Sky.h"

#include "engine/core/World.h"

namespace Engine {

SkySettings& Sky() {
    return World::Local<SkySettings>();
}

}  // namespace Engine
