/*
 * Makes flat, unlit, transparent shadows in two ways. Blob paints a soft shape into a texture and
 * wraps its mesh and material in a template, for shadows that are objects of their own;
 * AddGroundShadow hangs a scaled disc below an existing object. Meshes and materials go through a
 * cache, so that many shadows can share them.
 */
#include "scenes/models/Shadows.h"

#include "engine/render/Cached.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Cascade {

namespace {

/// `size` is along the heading, then across it. `squareness` is 2 for an ellipse, and more for a boxier blob.
Template Blob(const std::string& name, Vec2 size, float squareness) {
    // Distance from the middle, measured so that it is 1 on the blob's outline. The shade is at
    // its full half opacity up to 0.4 and fades to nothing at 1. A corner of the picture lies at
    // 1.41 for a squareness of 2 and at 1.19 for 4, so the picture's corners stay clear.
    const auto shade = [squareness](Vec2 uv) {
        const float reach =
            std::pow(std::abs(2 * uv.x - 1), squareness) + std::pow(std::abs(2 * uv.y - 1), squareness);
        return Color::Hex(0x1B1450, 0.5f * SmoothStep(1, 0.4f, std::pow(reach, 1 / squareness)));
    };
    // The name is the cache key, so each name must go with one size and one squareness.
    const auto mesh = Cached(name, [&] { return MeshBuilder().Plane(size, {.turn = {0, 0, 180}}).Build(); });
    const auto material = Cached(name, [&] {
        return Material::Make({.texture = Texture::From(Image::Paint(32, 32, shade), Wrap::Clamp),
                               .isLit = false,
                               .blend = Blend::Transparent,
                               .order = -1});
    });
    // The copies held by the template keep mesh and material shared among the shadows built from
    // it.
    return {name, [=](SceneObject& root) { root.Add<MeshRenderer>(mesh, material); }};
}

}  // namespace

Template BallShadow() {
    return Blob("BallShadow", {1.55f, 1.55f}, 2);
}

Template CarShadow() {
    return Blob("CarShadow", {2, 1.45f}, 4);
}

void AddGroundShadow(SceneObject& root, float radius) {
    const auto mesh = Cached([] { return MeshBuilder().Plane({2, 2}).Build(); });
    const auto material = Cached([] {
        return Material::Make({.color = Color::Hex(0x1B1F4A, 0.45f),
                               .texture = SoftDisc(),
                               .isLit = false,
                               .blend = Blend::Transparent,
                               .order = -1});
    });
    // Raised by 0.04 so that it doesn't fight with the deck for the same depth. The plane is 2
    // across, so a scale of `radius` gives it that half width, and the shared mesh needn't depend
    // on the radius.
    SceneObject& shadow = root.AddChild("Shadow", {0, 0.04f, 0});
    shadow.transform.SetLocalScale(Vec3::All(radius));
    shadow.Add<MeshRenderer>(mesh, material);
}

}  // namespace Cascade
