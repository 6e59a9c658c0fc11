#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades its object's widgets and all below them. What is faded out altogether takes no touches.
class CanvasGroup : public Component {
public:
    float alpha = 1;
};

}  // namespace Engine
