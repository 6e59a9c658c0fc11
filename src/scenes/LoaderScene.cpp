/*
 * Hands the deployment's game id and secret to the loader through a new settings asset, then puts
 * up the splash and the service screens. The full-screen ad goes on last, so it covers the prompts
 * and notices when they coincide.
 */
#include "scenes/LoaderScene.h"

#include "framework/Prelude.h"
#include "scenes/screens/AdScreens.h"
#include "scenes/screens/LoadingScreen.h"
#include "scenes/screens/PermissionScreens.h"
#include "scenes/screens/StorageNotice.h"
#include "sdk/Services.h"
#include "services/publisher/OrvaneLoader.h"

namespace Cascade {

void BuildLoaderScene() {
    const Sdk::Deployment& deployment = Sdk::Get().deployment;
    auto& settings = Assets().Create<OrvaneSettings>("OrvaneSettings");
    settings.GameID = deployment.gameId;
    settings.GameSecret = deployment.gameSecret;
    SceneObject::Create("Loader").Add<OrvaneLoader>().settings = settings;
    AddSplash();

    // Where several are up at once, the later lies on top.
    AddPushPrompt();
    AddPrivacyScreen();
    AddConsentDialog();
    AddStorageNotice();
    AddFullScreenAd();
}

}  // namespace Cascade
