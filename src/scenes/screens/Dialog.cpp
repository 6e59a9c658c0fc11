/*
 * Builds a dialog's card on a sheet, switched off, and returns the parts that a caller goes on to
 * fill, change or show.
 */
#include "scenes/screens/Dialog.h"

namespace Cascade {

Dialog AddDialog(SceneObject& sheet, const DialogText& text) {
    constexpr float HeadHeight = 395, FootHeight = 240;

    SceneObject& content = Kit::Group(sheet, "Content");
    content.SetActive(false);
    // The card grows with its message: 160 gives 395 + 160 + 240 = 795, and the inset below leaves
    // the message just that 160.
    UiImage& card = Kit::Popup(content, HeadHeight + text.messageHeight + FootHeight);
    Kit::Title(card, text.title, text.tone);
    Kit::Plate(card, Palette::PaperShade, At(Anchor::Top, {0, -255}, {250, 250}));
    Kit::Icon(card, text.icon, At(Anchor::Top, {0, -255}, {190, 190}));
    Label& message = Kit::Prose(card, text.message, 44, Inset({60, 60, HeadHeight, FootHeight}));
    return {content, card, message};
}

}  // namespace Cascade
