#pragma once

#include "progression/shop/ShopPanel.h"
#include "scenes/screens/ScreenParts.h"

namespace Cascade {

/// The carousels of skins and of costumes.
ScreenParts<ShopPanel> AddShopScreen();

}  // namespace Cascade
