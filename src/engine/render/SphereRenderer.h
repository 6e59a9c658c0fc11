#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

/// Draws a perfectly round, solid sphere for the price of two triangles. It turns with its object, and wears
/// a texture from `Image::PaintSphere`. All that share a material cost one draw call.
class SphereRenderer : public Drawable {
public:
    explicit SphereRenderer(std::shared_ptr<Material> material = Material::Plastic(), float radius = 0.5f)
        : material(std::move(material)), radius(radius) {}

    std::shared_ptr<Material> material;
    float radius;  ///< Grows with the largest of the object's scales.
    Color tint;

    void Submit(DrawQueue& queue) const override;
};

}  // namespace Engine
