#pragma once

#include "framework/pool/PoolingSystem.h"

namespace Cascade {

/// Adds the prompt counters and the named pool. The pool holds the effects; others may add `poolingItems`.
PoolingSystem& AddFramework();

}  // namespace Cascade
