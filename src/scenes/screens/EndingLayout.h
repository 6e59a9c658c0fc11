// What the level-end screens have in common, so that one follows another without anything jumping.
#pragma once

#include "scenes/kit/Kit.h"

namespace Cascade {

/// The colours behind a screen.
namespace Mood {
inline constexpr VerticalGradient Triumph{Color::Hex(0x6A3DE8), Color::Hex(0xE0509E)};
inline constexpr VerticalGradient Prize{Color::Hex(0x1592F0), Color::Hex(0x6A3DE8)};
inline constexpr VerticalGradient Setback{Palette::Ink.WithAlpha(0.92f), Color::Hex(0x5A2A78, 0.92f)};
}  // namespace Mood

/// A screen's component sits on its sheet, which stays active while the content comes and goes.
struct EndingLayout {
    static constexpr Layout Title = Centered({0, 615}, {700, 160});
    static constexpr Layout MainButton = Centered({0, -555}, {720, 190});
    static constexpr Layout DeclineButton = Centered({0, -760}, {520, 130});

    SceneObject& content;  ///< Off at first.
    SceneObject& area;     ///< The usable area within it.
};

EndingLayout AddEndingLayout(SceneObject& sheet, std::string name, VerticalGradient mood);

enum class Spotlight { Dim, Festive };

/// The UI camera's model, `size` across, in front of its light.
void AddShowcase(SceneObject& area, Vec2 position, float size, Spotlight spotlight);

}  // namespace Cascade
