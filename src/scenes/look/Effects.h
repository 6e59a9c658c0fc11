#pragma once

#include "framework/pool/PoolingSystem.h"

namespace Cascade {

/// The effects and markers of the main scene's pool. The bursts switch themselves off.
std::vector<PoolingItems> PooledEffects();

}  // namespace Cascade
