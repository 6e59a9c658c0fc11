/*
 * Builds the frame that level-end screens share. AddEndingLayout makes the hidden content and the
 * usable area, and the other functions place the showcase and the buttons in an area that the
 * caller passes. Both button functions also write into an OfferPanel, so the panel has to exist
 * before they are called.
 */
#include "scenes/screens/EndingLayout.h"

#include "scenes/kit/Festive.h"
#include "scenes/main/UiCamera.h"

namespace Cascade {

EndingLayout AddEndingLayout(SceneObject& sheet, std::string name, VerticalGradient mood) {
    SceneObject& content = Kit::Group(sheet, std::move(name));
    content.SetActive(false);
    Kit::HoldWhenShownUnasked(content);
    Kit::Backdrop(content, mood);
    return {content, Kit::UsableArea(content)};
}

Kit::VideoButtonParts AddAcceptButton(SceneObject& area, std::string name, std::string text,
                                      OfferPanel& panel) {
    const auto accept = Kit::VideoButton(area, std::move(name), std::move(text), EndingLayout::MainButton);
    Kit::Pulse(accept.button);
    // The panel gets just the two icons; the button itself goes back to the caller among the
    // parts.
    panel.adIcon = accept.adIcon;
    panel.loadingIcon = accept.loadingIcon;
    return accept;
}

Button& AddDeclineButton(SceneObject& area, std::string name, std::string text, OfferPanel& panel) {
    Button& decline = Kit::QuietButton(area, std::move(name), std::move(text), EndingLayout::DeclineButton);
    panel.closeButton = decline.object;
    return decline;
}

void AddShowcase(SceneObject& area, Vec2 position, float size, Spotlight spotlight) {
    // Everything scales from `size`: at 500 the rays are 1300 across and the glow 850. The parts
    // are added from back to front, with the light before the model and the twinkles last.
    const auto square = [](float side) { return Centered({}, {side, side}); };
    const bool isFestive = spotlight == Spotlight::Festive;

    SceneObject& showcase = Kit::Group(area, "Showcase", Centered(position, {size, size}));
    if (isFestive)
        Kit::Rays(showcase, square(2.6f * size), Palette::Gold.WithAlpha(0.55f));
    Kit::Icon(showcase, "glow", square(1.7f * size)).color.a = isFestive ? 0.8f : 0.3f;
    Kit::PopIn(Kit::Picture(showcase, UiCameraPicture(), {}));
    if (isFestive)
        Kit::Twinkles(showcase, 0.7f * size);
}

}  // namespace Cascade
