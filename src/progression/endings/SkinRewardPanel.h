#pragma once

#include "progression/OfferPanel.h"

namespace GameAssets::Scripts::UI {

/// Offers the skin that a won level has unlocked, for a video. Turned down, the skin waits in the shop.
class SkinRewardPanel : public OfferPanel {
public:
    Ref<SkinContainer> container;
    Ref<Label> skinNameText, bonusInformationText;
    Ref<VoidGameEvent> onNewSkinNotAvailable;  ///< Raised on every way out, and leads to the success screen.

    /// Before the level is won: afterwards the next skin is the one beyond the reward.
    void Init();
    void Show();
    void ClaimButtonClicked();
    void CloseButtonClicked();

private:
    const SkinValue& OfferedSkin() const;
    void OnVideoEnded(VTRewardedAdResult result);

    int offeredIndex = 0;
};

}  // namespace GameAssets::Scripts::UI
