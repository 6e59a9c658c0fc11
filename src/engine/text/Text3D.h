#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"

namespace Engine {

/// Unlit text in the world, centred on its object. It lies in the object's xy plane and reads left to right
/// for someone looking along +z.
class Text3D : public Component {
public:
    std::string text;
    float size = 1;  ///< Of one em, in the object's own units.
    Color color;
    Color outlineColor = Color::Black;
    float outlineWidth = 0;  ///< Ems; up to 0.18.
};

}  // namespace Engine
