#pragma once

#include "scenes/kit/Kit.h"

namespace Cascade {

struct DialogText {
    std::string title;
    Palette::Tone tone;
    std::string icon;  ///< A sprite's name.
    std::string message;
    float messageHeight = 160;
};

/// A card over a dimmed screen: a title, a picture and a message, with room at its foot for two buttons.
struct Dialog {
    static constexpr Layout LeftButton = At(Anchor::Bottom, {-205, 130}, {380, 150});
    static constexpr Layout RightButton = At(Anchor::Bottom, {205, 130}, {380, 150});

    SceneObject& content;  ///< All of it; off at first.
    UiImage& card;
    Label& message;
};

Dialog AddDialog(SceneObject& sheet, const DialogText& text);

}  // namespace Cascade
