/*
 * Creates a world's shared signals and assets, points them at each other and fills them from the
 * JSON files of one folder. Shared() starts this at first use unless LoadSharedAssets was called
 * before, and both work on the same world-local object. Linking goes first, then the content, then
 * UpgradeConfigs::Init, which so finds its currency and the skins in place.
 */
#include "scenes/SharedAssets.h"

#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/host/Folders.h"
#include "run/GameStatusHandler.h"
#include "scenes/content/Catalogues.h"
#include "scenes/content/Ranks.h"
#include "scenes/content/Tuning.h"
#include "scenes/look/Zones.h"

namespace Cascade {
namespace {

// Takes the struct as const because it changes the assets that the links lead to, not the struct's
// own links.
void LinkLevelFlow(const SharedAssets& shared) {
    shared.levelSystem->onLevelsReset = shared.onLevelsReset;
    shared.levelSystem->onLevelPassed = shared.onLevelPassed;
    shared.levelLoader->levelSystem = shared.levelSystem;
    shared.levelLoader->onNextLevelLoaded = shared.onNextLevelLoaded;
    shared.zoning->onZoneSelected = shared.onZoneSelected;

    GameManager& manager = *shared.gameManager;
    manager.levelSystem = shared.levelSystem;
    manager.onGameStarted = shared.onGameStarted;
    manager.onGameWon = shared.onGameWon;
    manager.onGameLost = shared.onGameLost;
    manager.onGameEnded = shared.onGameEnded;
    manager.hapticFeedback = shared.hapticFeedback;
    manager.cameraFeedback = shared.cameraFeedback;
    manager.orvaneAnalyticsReporter = shared.orvaneAnalyticsReporter;
    manager.adjustAnalyticsReporter = shared.adjustAnalyticsReporter;
    manager.facebookAnalyticsReporter = shared.facebookAnalyticsReporter;
    // Looks the handler up at each call, since it belongs to a scene and not to the shared assets.
    // Call it only while a handler exists.
    manager.collectedBallCount = [] { return GameStatusHandler::Instance->GetCollectedBallCount(); };
}

void LinkProgress(const SharedAssets& shared) {
    shared.currency->onCurrencyChanged = shared.onCurrencyChanged;
    shared.currency->onCurrencyChangedBy = shared.onCurrencyChangedBy;
    shared.currency->onCurrencyReset = shared.onCurrencyReset;
    shared.upgradeConfigs->currency = shared.currency;
    shared.upgradeConfigs->skinContainer = shared.skinContainer;
    shared.skinContainer->onNewSkinAvailable = shared.onNewSkinAvailable;
    shared.skinContainer->onNewSkinNotAvailable = shared.onNewSkinNotAvailable;
    shared.costumeContainer->onNewCostumeAvailable = shared.onNewCostumeAvailable;
    shared.costumeContainer->onNewCostumeNotAvailable = shared.onNewCostumeNotAvailable;
}

// Game configs and skins have no content yet at this point. The ball container still gets to see
// what LoadContent puts in later, because it links to the same assets.
void LinkRun(const SharedAssets& shared) {
    shared.ballContainer->configs = shared.gameConfigs;
    shared.ballContainer->upgradeConfigs = shared.upgradeConfigs;
    shared.ballContainer->currency = shared.currency;
    shared.ballContainer->skinContainer = shared.skinContainer;
}

void LinkReporters(const SharedAssets& shared) {
    shared.orvaneAnalyticsReporter->currency = shared.currency;
    shared.orvaneAnalyticsReporter->upgradeConfigs = shared.upgradeConfigs;
    shared.orvaneAnalyticsReporter->levelSystem = shared.levelSystem;
}

void LoadContent(const SharedAssets& shared) {
    // Each parsed file lasts only until the loader that it is passed to returns.
    const auto load = [&](std::string_view file) { return Json::Load(shared.contentFolder / file); };
    LoadTuning(load("tuning.json"), *shared.gameConfigs, *shared.cameraFeedback);
    shared.skinContainer->skinValues = LoadSkins(load("skins.json"));
    shared.costumeContainer->costumeValues = LoadCostumes(load("costumes.json"));
    LoadRanks(load("ranks.json"), *shared.rankContainer);
    LoadZones(*shared.zoning, load("zones.json"));
}

}  // namespace

void LoadSharedAssets(const std::filesystem::path& contentFolder) {
    SharedAssets& shared = World::Local<SharedAssets>();
    // Set before anything else, so that a call of Shared() during the load does not start a second
    // one.
    shared.contentFolder = contentFolder.empty() ? Folders::Program() / "content" : contentFolder;
    LinkLevelFlow(shared);
    LinkProgress(shared);
    LinkRun(shared);
    LinkReporters(shared);
    LoadContent(shared);
    // A level can load before the ads are ready, which is when the upgrade panel builds these again.
    shared.upgradeConfigs->Init();
}

const SharedAssets& Shared() {
    // Taken before the load, yet valid after it: LoadSharedAssets fills this same object.
    const SharedAssets& shared = World::Local<SharedAssets>();
    if (shared.contentFolder.empty())
        LoadSharedAssets();
    return shared;
}

}  // namespace Cascade
