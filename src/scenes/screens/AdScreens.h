// What the placeholder ad service shows. Each says plainly that it is no real ad.
#pragma once

namespace Cascade {

/// Rewarded videos and interstitials. It survives scene loads, so add it once.
void AddFullScreenAd();
/// The banner on its backdrop, at the foot of the main scene.
void AddBanner();

}  // namespace Cascade
