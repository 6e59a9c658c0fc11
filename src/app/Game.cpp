/*
 * Brings the game up in order: storage, services and shared assets are ready before the scenes are
 * registered, and loading scene 0 comes last.
 */
#include "app/Game.h"

#include "engine/storage/Settings.h"
#include "framework/levels/LevelSystem.h"
#include "scenes/LoaderScene.h"
#include "scenes/MainScene.h"
#include "scenes/SharedAssets.h"
#include "scenes/level/Levels.h"
#include "sdk/Services.h"

namespace Cascade {

Game::Game(Host& host, const GameOptions& options) : world(host) {
    Settings().Open(options.dataFolder);
    Sdk::Start(options.deployment, options.dataFolder);
    LoadSharedAssets(options.contentFolder);

    Scenes::Register("Loader", BuildLoaderScene);
    // `creative` is copied, since the builder is kept and may run after the caller's options are
    // gone.
    Scenes::Register(Shared().levelSystem->MainLevel(), [creative = options.creative] {
        Settings().Checkpoint();  // Between two levels nobody sees the pause.
        BuildMainScene(creative);
    });
    RegisterLevels();
    Scenes::Load(0);
}

}  // namespace Cascade
