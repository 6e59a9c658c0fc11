#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

/// Draws a ribbon through points. Its texture runs across it in u, and in v repeats once a unit of length.
class LineRenderer : public Drawable {
public:
    enum class Facing { Camera, Up };

    std::vector<Vec3> points;  ///< In world space, wherever the object is.
    std::shared_ptr<Material> material = Material::Plastic();
    float width = 0.2f;
    Gradient colorAlong = Gradient::Constant(Color::White);  ///< From 0 at the start to 1 at the end.
    Facing facing = Facing::Camera;

    void Submit(DrawQueue& queue) const override;
};

}  // namespace Engine
