/*
 * Gathers references to the shared systems in named fields, next to an open list for further ones,
 * and can hand out both as one.
 */
#pragma once

#include "framework/game/Currency.h"
#include "framework/game/GameManager.h"
#include "framework/levels/LevelLoader.h"
#include "framework/levels/LevelSystem.h"
#include "framework/variables/Screenshot.h"

namespace Framework::Utilities {

/// Lists the framework's shared assets.
class UtilitiesHelper : public Asset {
public:
    Ref<DizidoZevod::LevelSystem::LevelSystem> levelSystem;
    Ref<DizidoZevod::LevelSystem::LevelLoader> levelLoader;
    Ref<GameAssets::Scripts::GameManager> gameManager;
    Ref<GameAssets::Scripts::Currency> currency;
    Ref<Tools::ScreenShot::Screenshot> screenshot;
    std::vector<Ref<Asset>> utilities;

    auto LevelSystem() const { return levelSystem; }
    auto LevelLoader() const { return levelLoader; }
    const std::vector<Ref<Asset>>& GetUtilities() const { return utilities; }

    // Builds a new list at each call: the five named assets, then `utilities` in its own order, so
    // two extras make seven entries. Unset references and duplicates are kept.
    std::vector<Ref<Asset>> GetAssets() const {
        std::vector<Ref<Asset>> assets{levelSystem, levelLoader, gameManager, currency, screenshot};
        assets.insert(assets.end(), utilities.begin(), utilities.end());
        return assets;
    }
};

}  // namespace Framework::Utilities
