/*
 * Keeps the first component to wake across scene loads and destroys later ones' objects.
 */
#include "framework/variables/RemoteHandler.h"

namespace GameAssets::Scripts::Vantor {

void RemoteHandler::Awake() {
    if (instance) {
        object.Destroy();
        return;
    }
    instance = this;
    object.SurviveSceneLoads();
}

}  // namespace GameAssets::Scripts::Vantor
