#pragma once

#include "framework/Prelude.h"

namespace GameAssets::Scripts::Vantor {

/// What hides the game while the ads start. The ad handler finds it in the main scene.
class LoadingCover : public Component {
public:
    virtual void Show() = 0;
    /// May come a second time, and to a cover that was never shown.
    virtual void Hide() = 0;
};

}  // namespace GameAssets::Scripts::Vantor
