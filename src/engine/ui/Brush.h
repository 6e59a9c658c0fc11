#pragma once

#include "engine/text/Lettering.h"
#include "engine/ui/UiImage.h"

namespace Engine {

/// A rounded rectangle, or a share of one.
struct Shape {
    Rect bounds;
    float cornerRadius = 0;
    Color color;
    VerticalGradient gradient;
    Color left, right;  ///< Multiply it too, blending from side to side.
    const Texture* texture = nullptr;
    FillMode fillMode = FillMode::Horizontal;
    float fill = 1;
};

/// What a widget paints with, in the units of its own rectangle.
class Brush {
public:
    Brush(QuadList& list, const UiFrame& frame, float alpha) : list(list), frame(frame), alpha(alpha) {}

    Rect Bounds() const { return frame.bounds; }

    void Draw(const Shape& shape);
    /// About the middle of the rectangle.
    void Draw(const TextLayout& text, Lettering lettering);

private:
    QuadList& list;
    const UiFrame& frame;
    float alpha;
};

}  // namespace Engine
