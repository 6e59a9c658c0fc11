// What several set pieces are built from. A set piece stands on straight, level road, so in its own space the
// road comes along +z, and its middle is at x = 0.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Cached.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/level/PiecePlan.h"
#include "scenes/models/Paints.h"

namespace Cascade {

inline constexpr float RestingHeight = 0.5f;  ///< Of a ball's centre, above the deck.

/// The stretch of road that a set piece takes.
struct Site {
    /// Refuses the piece unless `span` is straight, level, of one width, and clear of the finish.
    Site(const PiecePlan& plan, RoadSpan span);

    RoadSpan span;
    float width;

    float Length() const { return span.Length(); }
    /// Between two distances from the piece's start.
    RoadSpan Part(float from, float to) const { return {span.from + from, span.from + to}; }
};

/// The field "quality" of a helix.
int ReadQuality(const PiecePlan& plan);
/// The `offset` of a helix that starts to the right of its axis, heading the way that `piece` faces.
float OffsetFacing(const Transform& piece);

/// A thin trigger across the road, from `bottom` to far above, that a ball first touches with its centre at
/// `z`.
BoxCollider& AddGate(SceneObject& root, std::string name, float width, float z, float bottom);
/// A floor whose top runs from one point to the other.
BoxCollider& AddSlope(SceneObject& root, Vec3 from, Vec3 to, float width);
/// Stops balls that are held on the road from going back past `point`, and lets free ones out.
void AddBackFence(SceneObject& root, Vec3 point, float width);
/// A clone that is carried off while it bursts leaves balls behind in mid-air, held at their height. This
/// sends any that appear within `space` back to `gate`, to go the whole way.
void CatchStrays(SceneObject& root, Bounds space, const Collider& gate);

/// A strip through `frames`, whose z points the way, for `AddFlowArrows` to show arrows streaming along.
std::shared_ptr<Mesh> FlowLane(std::span<const Affine> frames, float width);
SceneObject& AddFlowArrows(SceneObject& parent, std::shared_ptr<Mesh> lane);

/// A pennant on each rail. They announce a piece that lies below the road, out of sight from afar.
void AddPennants(SceneObject& root, float width, float z, Color color);

/// A point on the edge of a rectangle with the corners rounded off, on the ground, `degrees` round from +z.
/// A `squareness` of 2 is an ellipse, and one of 8 nearly has corners.
Vec3 AroundRectangle(Vec2 size, float degrees, float squareness);

}  // namespace Cascade
