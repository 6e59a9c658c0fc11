#include "scenes/look/Look.h"

#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "scenes/kit/Palette.h"
#include "scenes/look/Scenery.h"

namespace Cascade {
namespace {

constexpr Vec2 PatternTiling{0.25f, 0.25f};
constexpr float DotSpacing = 1.15f;
/// Drawn long, a dot looks round from where the camera is.
constexpr float DotLength = 1.5f * AimLineWidth;

/// White with a dark rim, to be seen on pale roads and dark ones alike.
Color AimDot(Vec2 uv) {
    const float reach = ((uv - Vec2{0.5f, 0.5f}) * Vec2{2, 2 * DotSpacing / DotLength}).Length();
    return reach < 0.62f ? Color::White : reach < 0.92f ? Palette::Ink : Color::Clear;
}

}  // namespace

RoadMaterials::RoadMaterials()
    : ground01(Material::Make({.tiling = PatternTiling, .gloss = 0})),
      ground02(Material::Make(*ground01)),
      outSide(Material::Make({.tiling = PatternTiling, .gloss = 0.6f})),
      solidSky(Material::Make({})),
      aimLine(Material::Make({.texture = Texture::From(Image::Paint(48, 64, AimDot)),
                              .tiling = {1, 1 / DotSpacing},
                              .scroll = {0, 2},
                              .isLit = false,
                              .blend = Blend::Transparent,
                              .isTwoSided = true})) {}

const RoadMaterials& RoadLook() {
    return World::Local<RoadMaterials>();
}

void AddScenery(SceneObject& object, std::span<const Vec3> centerLine, std::uint64_t seed) {
    object.Add<Scenery>(centerLine, seed);
}

}  // namespace Cascade
