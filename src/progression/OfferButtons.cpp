#include "progression/OfferButtons.h"

#include "services/ads/AdvertisementHandler.h"
#include "services/remote/RemoteValues.h"

namespace GameAssets::Scripts::UI {

void ShowVideoIcon(SceneObject& adIcon, SceneObject& loadingIcon) {
    const bool isAvailable = AdvertisementHandler::Instance->IsRewardedVideoAvailable();
    adIcon.SetActive(isAvailable);
    loadingIcon.SetActive(!isAvailable);
}

Tween HoldBackCloseButton(const Object& owner, SceneObject& closeButton, std::function<void()> onShown) {
    closeButton.SetActive(false);
    return Tweens::Delay(owner, RemoteValues::GetVisibleTimeForCloseButton(),
                         [button = Ref<SceneObject>(closeButton), onShown] {
                             button->SetActive(true);
                             if (onShown)
                                 onShown();
                         });
}

}  // namespace GameAssets::Scripts::UI
