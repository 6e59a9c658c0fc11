#pragma once

#include "framework/events/GameEvents.h"

namespace Engine {
class UiImage;
}

namespace GameAssets::Scripts::UI {

/// The solid strip behind the banner, which appears when the ads have started.
class BannerBackground : public Component {
public:
    Ref<UiImage> background;
    Ref<VoidGameEvent> onVantorInitialized;

    void Show();
    void Hide();

    /// The height of a standard banner on this screen, in whole pixels.
    static float CalculateBannerHeightAndroid();

private:
    void Awake() override;
};

}  // namespace GameAssets::Scripts::UI
