#include "scenes/main/ScreenFlow.h"

#include "scenes/SharedAssets.h"

namespace Cascade {

UIEventHandler& AddScreenFlow() {
    const SharedAssets& shared = Shared();
    auto& flow = SceneObject::Create("UIEventHandler").Add<UIEventHandler>();
    flow.onNextLevelLoaded = shared.onNextLevelLoaded;
    flow.onGameStart = shared.onGameStarted;
    flow.onGameWon = shared.onGameWon;
    flow.onGameLost = shared.onGameLost;
    flow.onGameRevive = shared.onGameRevive;
    flow.onGameNotRevive = shared.onGameNotRevived;
    flow.onNewSkinAvailable = shared.onNewSkinAvailable;
    flow.onNewSkinNotAvailable = shared.onNewSkinNotAvailable;
    flow.onShopEnabled = shared.onShopEnabled;
    flow.onShopDisabled = shared.onShopDisabled;
    flow.onVantorInitialized = shared.onVantorInitialized;
    flow.onUpgradeValuesLoaded = shared.onUpgradeValuesLoaded;
    return flow;
}

}  // namespace Cascade
