#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "framework/Prelude.h"

namespace Cascade {

class SceneryKit;

/// Islands and clouds far below a road, in the style of the zone in play. They are only for show, and too
/// many to be worth an object each.
class Scenery : public Drawable {
public:
    struct Item {
        Affine placement;
        bool isCloud;
        int variant;
    };

    /// Nothing reaches higher than this below any part of the road near it.
    static constexpr float Clearance = 4;

    /// The same road and seed give the same scenery.
    Scenery(std::span<const Vec3> centerLine, std::uint64_t seed);

    /// From now on every level's scenery is made of this.
    static void Dress(std::shared_ptr<SceneryKit> kit);

    void Submit(DrawQueue& queue) const override;

private:
    std::vector<Item> items;
    std::shared_ptr<Material> material = Material::Make({.color = Color::White.WithAlpha(0.92f), .gloss = 0});
};

}  // namespace Cascade
