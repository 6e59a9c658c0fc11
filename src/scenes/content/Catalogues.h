#pragma once

#include "engine/data/Json.h"
#include "framework/catalogues/CostumeContainer.h"
#include "framework/catalogues/SkinContainer.h"

namespace Cascade {

/// From skins.json and costumes.json. Neither list is empty.
std::vector<SkinValue> LoadSkins(const Json& file);
std::vector<CostumeValue> LoadCostumes(const Json& file);

}  // namespace Cascade
