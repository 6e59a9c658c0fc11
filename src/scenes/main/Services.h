#pragma once

namespace Cascade {

/// Comes first in the main scene: it brings the remote values up to date, and the ad handler must be the
/// first to wake. Also adds the analytics and push controllers, the loading cover and the banner.
void AddServices();

}  // namespace Cascade
