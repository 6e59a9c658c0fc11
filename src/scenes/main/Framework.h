#pragma once

#include "framework/pool/PoolingSystem.h"

namespace Cascade {

/// Adds the prompt counters and the named pool. The pool is empty: each area adds its own `poolingItems`.
PoolingSystem& AddFramework();

}  // namespace Cascade
