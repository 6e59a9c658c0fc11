#pragma once

#include "progression/Links.h"
#include "services/ads/AdRequest.h"

namespace GameAssets::Scripts::UI {

/// A screen that offers something for a rewarded video, with one button to accept and one to decline.
class OfferPanel : public Component {
public:
    Ref<OrvaneAnalyticsReporter> orvaneAnalyticsReporter;
    Ref<SceneObject> adIcon;       ///< On the button that accepts, while a video is ready,
    Ref<SceneObject> loadingIcon;  ///< and while none is.
    Ref<SceneObject> closeButton;

protected:
    void UpdateReviveButtonIcons();
    /// Holds the close button back, and looks for a video once more as it appears.
    void AutoShowCloseButton();

    AdRequest ad;
    Tween autoShowTween;
};

}  // namespace GameAssets::Scripts::UI
