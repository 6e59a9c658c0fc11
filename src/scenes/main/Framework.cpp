#include "scenes/main/Framework.h"

#include "framework/variables/RemoteHandler.h"

namespace Cascade {

PoolingSystem& AddFramework() {
    SceneObject::Create("RemoteHandler").Add<RemoteHandler>();
    return SceneObject::Create("PoolingSystem").Add<PoolingSystem>();
}

}  // namespace Cascade
