// The signals and assets that outlive every scene, linked to each other. Scenes link their components to
// these; game code never asks for them.
#pragma once

#include "creative/CreativeOpener.h"
#include "framework/catalogues/CostumeContainer.h"
#include "framework/catalogues/SkinContainer.h"
#include "framework/events/GameEvents.h"
#include "framework/feedback/CameraFeedback.h"
#include "framework/feedback/HapticFeedback.h"
#include "framework/game/Currency.h"
#include "framework/game/GameConfigs.h"
#include "framework/game/GameManager.h"
#include "framework/levels/LevelLoader.h"
#include "framework/levels/LevelSystem.h"
#include "framework/upgrades/UpgradeConfigs.h"
#include "framework/zones/Zoning.h"
#include "progression/endings/RankContainer.h"
#include "run/balls/BallContainer.h"
#include "run/road/RoadConfigs.h"
#include "services/ads/AdResultGameEvent.h"
#include "services/analytics/AdjustAnalyticsReporter.h"
#include "services/analytics/FacebookAnalyticsReporter.h"
#include "services/analytics/OrvaneAnalyticsReporter.h"

#include <filesystem>

namespace Cascade {

// Constructing it only makes the assets, unlinked and without content; LoadSharedAssets does the
// rest. Most signals have the same type, so the compiler does not notice when two of them are
// swapped in a link.
struct SharedAssets {
    /// Makes an asset of whatever type the link that it initialises has.
    struct Named {
        // Not copied, so it must outlive the conversion; the string literals used below last for
        // the whole program.
        const char* name;

        // T comes from the member being initialised: for onLevelPassed, a Ref<IntGameEvent>, it is
        // IntGameEvent, and the asset is called "LevelPassed". The operator cannot be explicit, as
        // initialising with = needs an implicit conversion.
        template <class T>
        operator Ref<T>() const {
            return Assets().Create<T>(name);
        }
    };

    // Empty until LoadSharedAssets runs; Shared() tells by it whether to load.
    std::filesystem::path contentFolder;

    // LinkLevelFlow hands this one to the level loader, the next two to the level system and the
    // last to zoning.
    Ref<VoidGameEvent> onNextLevelLoaded = Named{"NextLevelLoaded"};
    Ref<VoidGameEvent> onLevelsReset = Named{"LevelsReset"};
    Ref<IntGameEvent> onLevelPassed = Named{"LevelPassed"};
    Ref<IntGameEvent> onZoneSelected = Named{"ZoneSelected"};

    // The first four go to gameManager. LoadSharedAssets ties the two about reviving to no asset,
    // so they are for the scenes to use.
    Ref<VoidGameEvent> onGameStarted = Named{"GameStarted"};
    Ref<VoidGameEvent> onGameWon = Named{"GameWon"};
    Ref<VoidGameEvent> onGameLost = Named{"GameLost"};
    Ref<VoidGameEvent> onGameEnded = Named{"GameEnded"};
    Ref<VoidGameEvent> onGameRevive = Named{"GameRevive"};
    Ref<VoidGameEvent> onGameNotRevived = Named{"GameNotRevived"};

    // No shared asset is linked to these five; they are for the components of a scene.
    Ref<VoidGameEvent> onCloneRaised = Named{"CloneRaised"};
    Ref<VoidGameEvent> onBallSpawned = Named{"BallSpawned"};
    Ref<VoidGameEvent> onTriggerFinish = Named{"TriggerFinish"};
    Ref<VoidGameEvent> onFinishEnded = Named{"FinishEnded"};
    Ref<VoidGameEvent> onBallToTheHole = Named{"BallToTheHole"};

    // This and the next both carry a float, so a mix-up in LinkProgress would still compile.
    Ref<FloatGameEvent> onCurrencyChanged = Named{"CurrencyChanged"};
    Ref<FloatGameEvent> onCurrencyChangedBy = Named{"CurrencyChangedBy"};
    Ref<VoidGameEvent> onCurrencyReset = Named{"CurrencyReset"};
    Ref<VoidGameEvent> onUpgradeValuesLoaded = Named{"UpgradeValuesLoaded"};

    Ref<VoidGameEvent> onShopEnabled = Named{"ShopEnabled"};
    Ref<VoidGameEvent> onShopDisabled = Named{"ShopDisabled"};
    // This pair goes to the skin container, the like-named costume pair to the costume container.
    Ref<VoidGameEvent> onNewSkinAvailable = Named{"NewSkinAvailable"};
    Ref<VoidGameEvent> onNewSkinNotAvailable = Named{"NewSkinNotAvailable"};
    Ref<VoidGameEvent> onCurrentSkinChanged = Named{"CurrentSkinChanged"};
    Ref<VoidGameEvent> onNewCostumeAvailable = Named{"NewCostumeAvailable"};
    Ref<VoidGameEvent> onNewCostumeNotAvailable = Named{"NewCostumeNotAvailable"};
    Ref<VoidGameEvent> onCurrentCostumeChanged = Named{"CurrentCostumeChanged"};

    Ref<VoidGameEvent> onAdvertisementInitStarted = Named{"AdvertisementInitStarted"};
    Ref<VoidGameEvent> onAdvertisementInitCompleted = Named{"AdvertisementInitCompleted"};
    Ref<VoidGameEvent> onVantorInitialized = Named{"VantorInitialized"};
    Ref<AdResultGameEvent> onRewardedAdResultCallback = Named{"RewardedAdResult"};
    Ref<AdResultGameEvent> onInterstitialAdResultCallback = Named{"InterstitialAdResult"};

    // Filled from tuning.json, and also linked to the ball container.
    Ref<GameConfigs> gameConfigs = Named{"GameConfigs"};
    Ref<LevelSystem> levelSystem = Named{"LevelSystem"};
    Ref<LevelLoader> levelLoader = Named{"LevelLoader"};
    Ref<GameManager> gameManager = Named{"GameManager"};
    Ref<Currency> currency = Named{"Currency"};
    Ref<CameraFeedback> cameraFeedback = Named{"CameraFeedback"};
    Ref<HapticFeedback> hapticFeedback = Named{"HapticFeedback"};
    // Must be linked to the currency and the skins before Init is called on it.
    Ref<UpgradeConfigs> upgradeConfigs = Named{"UpgradeConfigs"};
    Ref<SkinContainer> skinContainer = Named{"SkinContainer"};
    Ref<CostumeContainer> costumeContainer = Named{"CostumeContainer"};
    Ref<Zoning> zoning = Named{"Zoning"};
    Ref<RankContainer> rankContainer = Named{"RankContainer"};
    // LoadSharedAssets neither links nor fills this one, and the same goes for roadConfigs.
    Ref<CreativeOpener> creativeOpener = Named{"CreativeOpener"};
    Ref<BallContainer> ballContainer = Named{"BallContainer"};
    Ref<RoadConfigs> roadConfigs = Named{"RoadConfigs"};
    // Of the three reporters, the only one that LinkReporters gives other assets; gameManager is
    // linked to all three.
    Ref<OrvaneAnalyticsReporter> orvaneAnalyticsReporter = Named{"OrvaneAnalyticsReporter"};
    Ref<AdjustAnalyticsReporter> adjustAnalyticsReporter = Named{"AdjustAnalyticsReporter"};
    Ref<FacebookAnalyticsReporter> facebookAnalyticsReporter = Named{"FacebookAnalyticsReporter"};
};

/// Makes the world's shared assets and fills them from `contentFolder`, or for an empty path from the content
/// that the program was built with. The stored settings must be open by now. Throws a `UserError` for a bad
/// file.
void LoadSharedAssets(const std::filesystem::path& contentFolder = {});

/// Loads them first, if nothing has.
const SharedAssets& Shared();

}  // namespace Cascade
