#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

class Texture;

enum class FillMode {
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial       ///< Clockwise from the top.
};

/// A rectangle of colour or a picture, with corners as round as wanted.
class UiImage : public Widget {
public:
    /// As a corner radius, makes a pill or a disc.
    static constexpr float FullyRound = 1e6f;

    std::shared_ptr<Texture> sprite;  ///< Any texture, a camera's target too. Absent for plain colour.
    Color color;                      ///< Multiplies the sprite.
    VerticalGradient gradient;
    float cornerRadius = 0;
    bool keepsAspect = false;  ///< Shows only the sprite, fitted inside the rectangle rather than stretched.
    FillMode fillMode = FillMode::Horizontal;

    /// The share that is drawn; `SetFill` limits it to [0, 1].
    float Fill() const { return fill; }
    void SetFill(float share);

    void Paint(Brush& brush) override;

private:
    float fill = 1;
};

}  // namespace Engine
