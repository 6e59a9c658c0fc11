/*
 * Enables an asset once it is in the list. Clear disables them all, newest first, before it
 * destroys any, and a fault in one does not stop the rest.
 */
#include "engine/core/Asset.h"

#include "engine/core/World.h"

namespace Engine {

Asset& AssetLibrary::Adopt(std::unique_ptr<Asset> asset) {
    Asset& adopted = *assets.emplace_back(std::move(asset));
    adopted.OnEnable();
    return adopted;
}

void AssetLibrary::Clear() {
    for (std::size_t i = assets.size(); i-- > 0;)
        Faults::Guard(*assets[i], [&] { assets[i]->OnDisable(); });
    while (!assets.empty())
        assets.pop_back();
}

AssetLibrary& Assets() {
    return World::Local<AssetLibrary>();
}

}  // namespace Engine
