/*
 * Switches an offer's icons by whether a video is available, and delays its close button. The
 * caller keeps the returned tween, so it can replace or kill the delay.
 */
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
    // With no video to be had, this button is the only way off the screen.
    constexpr float LongestWait = 30;
    closeButton.SetActive(false);
    // A remote delay of 45 waits 30, one of 5 waits 5.
    return Tweens::Delay(owner, std::min(RemoteValues::GetVisibleTimeForCloseButton(), LongestWait),
                         [button = Ref<SceneObject>(closeButton), onShown] {
                             button->SetActive(true);
                             // The default argument is an empty function, and calling that would
                             // throw.
                             if (onShown)
                                 onShown();
                         });
}

}  // namespace GameAssets::Scripts::UI
