#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"

namespace Cascade {

inline constexpr Color WhiteHotLava = Color::Hex(0xFFE14D), MoltenLava = Color::Hex(0xFF7A14);

/// A glowing, creeping surface, for texture coordinates in world units.
std::shared_ptr<Material> LavaMaterial();

}  // namespace Cascade
