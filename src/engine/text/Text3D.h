#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"

namespace Engine {

/// Unlit text in the world, centred on its object. It lies in the object's xy plane and reads left to right
/// for someone looking along +z.
class Text3D : public Drawable {
public:
    std::string text;
    float size = 1;  ///< Of one em, in the object's own units.
    Color color;
    Color outlineColor = Color::Black;
    float outlineWidth = 0;  ///< Ems; up to 0.17.

    void Submit(DrawQueue& queue) const override;

private:
    mutable TextLayout layout;
};

}  // namespace Engine
