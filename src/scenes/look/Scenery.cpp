#include "scenes/look/Scenery.h"

#include "engine/core/World.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Sky.h"
#include "scenes/look/SceneryKit.h"

namespace Cascade {
namespace {

constexpr float RowSpacing = 11, ColumnSpacing = 10;
/// Enough to fill a window twice as wide as it is tall.
constexpr int ColumnsASide = 10;
constexpr float Behind = 30, Ahead = 110;
constexpr float NearestColumn = 12;
constexpr float TallestItem = 5.5f;
constexpr float NearRoad = 35;

std::shared_ptr<SceneryKit>& CurrentKit() {
    return World::Local<std::shared_ptr<SceneryKit>>();
}

/// The middle of the road at `z`, at the lowest that the road lies anywhere near there. Roads never turn
/// back, and go straight on beyond their ends.
Vec3 RowAnchor(std::span<const Vec3> centerLine, float z) {
    const Vec3 nearest = std::ranges::min(centerLine, {}, [z](Vec3 point) { return std::abs(point.z - z); });
    float lowest = nearest.y;
    for (const Vec3 point : centerLine)
        if (std::abs(point.z - z) < NearRoad)
            lowest = std::min(lowest, point.y);
    return {nearest.x, lowest, z};
}

Scenery::Item Scatter(Vec3 cell, RandomGenerator& random) {
    const bool isCloud = random.Value() < 0.33f;
    const Vec3 at = cell + Vec3{random.Range(-2, 2), -Scenery::Clearance - TallestItem - random.Range(0, 6),
                                random.Range(-2, 2)};
    // Props have a front, which they keep toward the camera.
    const Quat turn = Quat::Yaw(random.Range(-35, 35));
    const Vec3 scale = Vec3::All(random.Range(0.62f, 0.85f));
    return {Affine::From(at, turn, scale), isCloud,
            random.Below(isCloud ? SceneryKit::CloudCount : SceneryKit::IslandCount)};
}

}  // namespace

Scenery::Scenery(std::span<const Vec3> centerLine, std::uint64_t seed) {
    RandomGenerator random(seed);
    for (float z = centerLine.front().z - Behind; z < centerLine.back().z + Ahead; z += RowSpacing) {
        const Vec3 anchor = RowAnchor(centerLine, z);
        for (const float side : {-1.0f, 1.0f})
            for (int column = 0; column < ColumnsASide; ++column) {
                const Vec3 offset{side * (NearestColumn + column * ColumnSpacing), 0,
                                  column % 2 * RowSpacing / 2};
                // Thick beside the road, where a portrait window looks, and thinner farther out.
                if (random.Value() < (column == 0 ? 0.95f : column < 3 ? 0.7f : 0.4f))
                    items.push_back(Scatter(anchor + offset, random));
            }
    }
}

void Scenery::Dress(std::shared_ptr<SceneryKit> kit) {
    CurrentKit() = std::move(kit);
}

void Scenery::Submit(DrawQueue& queue) const {
    SceneryKit* kit = CurrentKit().get();
    if (!kit)
        return;
    for (auto [placement, isCloud, variant] : items) {
        if (Distance(placement.origin, queue.view.eye.origin) > Sky().hazeEnd)
            continue;
        const auto sway = static_cast<float>(std::sin(0.4 * Time::Elapsed() + placement.origin.z));
        placement.origin += isCloud ? Vec3{1.5f * sway, 0, 0} : Vec3{0, 0.3f * sway, 0};
        queue.AddMesh(isCloud ? kit->Cloud(variant) : kit->Island(variant), *material, placement);
    }
}

}  // namespace Cascade
