#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

class Mesh;

/// Draws a mesh at its object. Copies that share mesh and material cost one draw call between them.
class MeshRenderer : public Drawable {
public:
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh = {},
                          std::shared_ptr<Material> material = Material::Plastic())
        : mesh(std::move(mesh)), material(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;  ///< Nothing is drawn without one.
    std::shared_ptr<Material> material;
    Color tint;  ///< Colours this copy alone, at no cost.

    /// Swaps the material for a copy that nothing else wears, and gives that.
    std::shared_ptr<Material> OwnMaterial() { return material = Material::Make(*material); }

    void Submit(DrawQueue& queue) const override;
};

}  // namespace Engine
