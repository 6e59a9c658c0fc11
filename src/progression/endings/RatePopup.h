#pragma once

#include "progression/Links.h"

namespace GameAssets::Scripts::UI {

/// Asks the player to rate the game: once in its life, and not before the remote level.
class RatePopup : public Component {
public:
    Ref<LevelSystem> levelSystem;
    Ref<SceneObject> androidRateContent;
    std::string storeUrl;  ///< The game's listing. Without one the rate button only closes the popup.

    /// Switches its own object off instead when this is not the time.
    void Show();
    bool RateUseUsable() const;
    void OnAndroidRateButtonClicked();
    void OnAndroidRateLaterButtonClicked();
};

}  // namespace GameAssets::Scripts::UI
