/*
 * Builds the aiming hint, a caption, a swipe arrow and a hand that swings from side to side, and
 * gives it to a TutorialPanel. The panel sits on the sheet, not on the hint, so it is not switched
 * off with the hint, which starts hidden.
 */
#include "scenes/screens/InputHintScreen.h"

#include "scenes/SharedAssets.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"

namespace Cascade {

TutorialPanel& AddInputHintScreen() {
    constexpr float Sweep = 150, SweepSeconds = 2.2f;

    SceneObject& sheet = Kit::Sheet("InputHint", Kit::Tier::Prompts);
    SceneObject& hint = Kit::Group(Kit::UsableArea(sheet), "Hint", At(Anchor::Bottom, {0, 516}, {900, 240}));
    hint.SetActive(false);
    Kit::PopIn(hint);
    Kit::Text(hint, "左右拖动瞄准，松手发射", 54, Row(Anchor::Bottom, 30, 76));
    Kit::Icon(hint, "arrow_swipe", At(Anchor::Top, {0, -30}, {448, 140}));

    UiImage& hand = Kit::Icon(hint, "hand", At(Anchor::Top, {0, -90}, {150, 150}));
    // One swing takes 2.2 s: the hand is 150 to the right at 0.55 s, back in the middle at 1.1 s
    // and 150 to the left at 1.65 s.
    hand.object.Add<Kit::Motion>([&rect = hand.rect](Transform&, float seconds) {
        rect.layout.position.x = Sweep * std::sin(2 * Pi * seconds / SweepSeconds);
    });

    auto& tutorial = sheet.Add<TutorialPanel>();
    tutorial.levelSystem = Shared().levelSystem;
    tutorial.onGameStart = Shared().onGameStarted;
    // Both rows of upgrade buttons are of one height, so one hint fits above either.
    tutorial.oldInputContent = tutorial.newInputContent = hint;
    return tutorial;
}

}  // namespace Cascade
