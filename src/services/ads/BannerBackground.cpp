/*
 * Switches the strip on at each raise of `onVantorInitialized`, so a later level load brings back
 * one that was hidden.
 */
#include "services/ads/BannerBackground.h"

#include "engine/core/World.h"
#include "engine/ui/UiImage.h"

namespace GameAssets::Scripts::UI {

void BannerBackground::Awake() {
    onVantorInitialized->Subscribe(*this, [this] { Show(); });
}

void BannerBackground::Show() {
    background->SetEnabled(true);
}

void BannerBackground::Hide() {
    background->SetEnabled(false);
}

float BannerBackground::CalculateBannerHeightAndroid() {
    constexpr float BaseDensity = 160, HeightAtBaseDensity = 62;
    // At 420 dots per inch, 420 / 160 * 62 is 162.75, which rounds to 163.
    return std::nearbyint(CurrentHost().GetScreen().dotsPerInch / BaseDensity * HeightAtBaseDensity);
}

}  // namespace GameAssets::Scripts::UI
