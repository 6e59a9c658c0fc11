/*
 * Creates the remote handler and the pooling system, gives the pool its effects and returns it for
 * more items.
 */
#include "scenes/main/Framework.h"

#include "framework/variables/RemoteHandler.h"
#include "scenes/look/Effects.h"

namespace Cascade {

PoolingSystem& AddFramework() {
    SceneObject::Create("RemoteHandler").Add<RemoteHandler>();
    auto& pool = SceneObject::Create("PoolingSystem").Add<PoolingSystem>();
    pool.poolingItems = PooledEffects();
    return pool;
}

}  // namespace Cascade
