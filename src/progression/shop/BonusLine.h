#pragma once

#include "framework/catalogues/CatalogueItem.h"

namespace GameAssets::Scripts::UI {

/// What an item does, as the shop and the skin offer word it; empty for no item.
inline std::string BonusLine(const CatalogueItem* item) {
    return item ? "<color=white><size=55>效果</size></color>" + item->BonusText() : "";
}

}  // namespace GameAssets::Scripts::UI
