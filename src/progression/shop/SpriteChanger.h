#pragma once

#include "progression/Links.h"

namespace GameAssets::Scripts::UI {

/// For authoring: swaps sprites in every image at and below its object, to try a new set on the real screens.
class SpriteChanger : public Component {
public:
    std::vector<std::shared_ptr<Texture>> curSprites;
    std::vector<std::shared_ptr<Texture>> newSprites;  ///< One for each of `curSprites`.

    /// The pairs apply in turn, so a replacement that is itself listed later is replaced again.
    void Change();
};

}  // namespace GameAssets::Scripts::UI
