#include "scenes/screens/Dialog.h"

#include "engine/core/World.h"

namespace Cascade {

Dialog AddDialog(SceneObject& sheet, const DialogText& text) {
    constexpr float Width = 900, HeadHeight = 395, FootHeight = 240;

    SceneObject& content = Kit::Group(sheet, "Content");
    content.SetActive(false);
    Kit::Backdrop(content);

    UiImage& card = Kit::Card(Kit::UsableArea(content),
                              Centered({0, 0}, {Width, HeadHeight + text.messageHeight + FootHeight}));
    Kit::PopIn(card);
    Kit::Title(card, text.title, text.tone);
    Kit::Plate(card, Palette::PaperShade, At(Anchor::Top, {0, -255}, {250, 250}));
    Kit::Icon(card, text.icon, At(Anchor::Top, {0, -255}, {190, 190}));
    Label& message = Kit::Prose(card, text.message, 44, Inset({60, 60, HeadHeight, FootHeight}));
    return {content, card, message};
}

void ShowWhile(SceneObject& target, std::function<bool()> isWanted) {
    target.SetActive(isWanted());
    World::Current().everyFrame.Subscribe(target, [&target, isWanted] { target.SetActive(isWanted()); });
}

}  // namespace Cascade
