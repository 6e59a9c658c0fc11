// Each applies, while it is enabled, to the images and labels of its own object.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A border around a label's letters or an image's shape.
class Outline : public Component {
public:
    Outline(Color color, float width) : color(color), width(width) {}

    Color color;
    float width;  ///< Canvas units; around letters, at most 0.17 of their size.
};

/// A copy in one colour behind it, outline included.
class Shadow : public Component {
public:
    Shadow(Color color, Vec2 offset) : color(color), offset(offset) {}

    Color color;
    Vec2 offset;
};

/// The object's effect of that type if it is enabled, or null.
template <class Effect>
const Effect* EffectOn(const SceneObject& object) {
    const Effect* effect = object.Find<Effect>();
    return effect && effect->IsEnabled() ? effect : nullptr;
}

}  // namespace Engine
