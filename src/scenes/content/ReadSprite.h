#pragma once

#include "engine/data/Json.h"
#include "engine/render/Texture.h"
#include "framework/Prelude.h"

namespace Cascade {

/// The sprite that a text names; refused when there is none.
std::shared_ptr<Texture> ReadSprite(const Json& name);

}  // namespace Cascade
