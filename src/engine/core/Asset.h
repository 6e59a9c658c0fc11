#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace Engine {

/// Shared data or a shared service: it belongs to no scene and lives as long as the world.
class Asset : public Object {
public:
    std::string name;

    std::string Describe() const override { return name; }

protected:
    /// Right after creation, before any link is set.
    virtual void OnEnable() {}
    /// As the world ends, after its scenes have gone.
    virtual void OnDisable() {}

private:
    friend class AssetLibrary;
};

/// Owns the world's assets, in the order of creation.
class AssetLibrary {
public:
    template <std::derived_from<Asset> T, class... Arguments>
    T& Create(std::string name, Arguments&&... arguments) {
        auto asset = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        asset->name = std::move(name);
        return static_cast<T&>(Adopt(std::move(asset)));
    }

    template <class T>
    std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> found;
        for (const auto& asset : assets)
            if (auto* match = dynamic_cast<T*>(asset.get()))
                found.emplace_back(match);
        return found;
    }

    void Clear();

private:
    Asset& Adopt(std::unique_ptr<Asset> asset);

    std::vector<std::unique_ptr<Asset>> assets;
};

AssetLibrary& Assets();

}  // namespace Engine
