/*
 * Gives models of one name a shared mesh, in a plain and a close-up version chosen by the object's
 * layer.
 */
#include "scenes/models/CrowdModel.h"

#include "engine/render/Cached.h"
#include "progression/shop/UIShopPreview.h"

namespace Cascade {

CrowdModel::CrowdModel(std::string name, Shape shape, std::shared_ptr<Material> material)
    : MeshRenderer({}, std::move(material)), name(std::move(name)), shape(std::move(shape)) {}

std::shared_ptr<Material> CrowdModel::GlossyPlastic() {
    return Cached([] { return Material::Make({.gloss = 0.55f}); });
}

void CrowdModel::ChooseMesh() {
    const bool isCloseUp = object.GetLayer() == Layer::Named(UIShopPreview::LayerName);
    // The key leaves out the shape, so two models with one name must have the same shape.
    mesh = Cached(std::pair(name, isCloseUp), [&] { return shape({isCloseUp}).Build(); });
}

}  // namespace Cascade
