#pragma once

namespace OrvaneSDK {

/// Where the bridge to the other mobile platform's native service would go. This build has nothing to bridge.
class OrvaneIOS {};

}  // namespace OrvaneSDK
