// What the level-end screens have in common, so that one follows another without anything jumping.
#pragma once

#include "progression/OfferPanel.h"
#include "scenes/kit/Kit.h"

namespace Cascade {

struct EndingLayout {
    static constexpr Layout Title = Centered({0, 615}, {700, 160});
    static constexpr Layout MainButton = Centered({0, -555}, {720, 190});
    static constexpr Layout DeclineButton = Centered({0, -760}, {520, 130});

    SceneObject& content;  ///< Off at first. Coming up by itself, it holds its buttons for a moment.
    SceneObject& area;     ///< The usable area within it.
};

EndingLayout AddEndingLayout(SceneObject& sheet, std::string name, VerticalGradient mood);

/// The main button, which asks for the panel's video.
Kit::VideoButtonParts AddAcceptButton(SceneObject& area, std::string name, std::string text,
                                      OfferPanel& panel);
/// The quiet one below it, which is the panel's close button.
Button& AddDeclineButton(SceneObject& area, std::string name, std::string text, OfferPanel& panel);

enum class Spotlight { Dim, Festive };

/// The UI camera's model, `size` across, in front of its light.
void AddShowcase(SceneObject& area, Vec2 position, float size, Spotlight spotlight);

}  // namespace Cascade
