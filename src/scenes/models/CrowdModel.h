#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Prelude.h"

namespace Cascade {

/// From how near a model is seen.
struct Viewing {
    bool isCloseUp = false;

    /// Segments for a round part that makes do with `inCrowd` on the road.
    int Sides(int inCrowd) const { return isCloseUp ? 36 : inCrowd; }
};

/// Draws a model of which the road may hold a thousand, and which the shop shows large: coarse in the one
/// place and fine in the other.
class CrowdModel : public MeshRenderer {
public:
    using Shape = std::function<MeshBuilder(Viewing)>;

    /// All models of one `name` must have the same shape: they share its meshes.
    CrowdModel(std::string name, Shape shape, std::shared_ptr<Material> material = GlossyPlastic());

    static std::shared_ptr<Material> GlossyPlastic();

private:
    void Awake() override { ChooseMesh(); }
    void OnLayerChanged() override { ChooseMesh(); }

    void ChooseMesh();

    std::string name;
    Shape shape;
};

}  // namespace Cascade
