/*
 * Builds the rating popup and wires it to its RatePopup component, which it returns. The component
 * sits on the sheet and is handed the dialog's content separately, together with the level system
 * and the store address from the deployment settings. Both buttons lead straight to the component,
 * so no decision about rating is made here.
 */
#include "scenes/screens/RateScreen.h"

#include "scenes/SharedAssets.h"
#include "scenes/screens/Dialog.h"
#include "sdk/Services.h"

namespace Cascade {

RatePopup& AddRateScreen() {
    SceneObject& sheet = Kit::Sheet("RatePopup", Kit::Tier::Popups);
    const Dialog dialog = AddDialog(sheet, {.title = "喜欢吗？",
                                            .tone = Palette::Yellow,
                                            .icon = "star",
                                            .message = "玩得开心的话，\n去商店给我们打个分吧！"});
    // Mirrors two stars to each side of the middle: at x = -210 and -335 on the left, 210 and 335
    // on the right, the outer pair smaller and 25 units lower.
    for (const float side : {-1.0f, 1.0f}) {
        Kit::Icon(dialog.card, "star", At(Anchor::Top, {side * 210, -275}, {130, 130}));
        Kit::Icon(dialog.card, "star", At(Anchor::Top, {side * 335, -300}, {100, 100}));
    }

    auto& popup = sheet.Add<RatePopup>();
    popup.levelSystem = Shared().levelSystem;
    popup.androidRateContent = dialog.content;
    popup.storeUrl = Sdk::Get().deployment.storeUrl;
    Kit::TextButton(dialog.card, "rate.later", "不用了", Palette::Blue, Dialog::LeftButton)
        .button.onClick.Add(popup, &RatePopup::OnAndroidRateLaterButtonClicked);
    Kit::TextButton(dialog.card, "rate.accept", "去评分", Palette::Green, Dialog::RightButton)
        .button.onClick.Add(popup, &RatePopup::OnAndroidRateButtonClicked);
    return popup;
}

}  // namespace Cascade
