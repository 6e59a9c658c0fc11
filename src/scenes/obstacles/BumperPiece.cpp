/*
 * Reads a bumper from a road plan and returns the function that later builds it. The settings are
 * read at once and copied into that function, so the plan needn't outlive the reading. The built
 * piece has a wide trigger on its root, a narrower solid post on a child, and a separate head that
 * the BumperTrap on the root is given to work with. The meshes are cached and shared by all
 * bumpers.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Cached.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "run/Layers.h"
#include "run/obstacles/BumperTrap.h"
#include "scenes/models/Paints.h"
#include "scenes/models/Shadows.h"
#include "scenes/obstacles/Obstacles.h"

namespace Cascade {
namespace {

using namespace Paints;

// Leaves a ring 0.5 wide between the post and the edge of the trigger.
constexpr float PostRadius = 0.7f;
/// Far enough out that the fastest ball is knocked before it reaches the post, not after its bounce.
constexpr float TriggerRadius = 1.2f;
constexpr float Height = 4;  ///< Of both colliders, so that their sides are upright where a ball meets them.

// The lowest part is as wide as the trigger, so the player can see how far the bumper reaches. It
// rests on the deck, from 0 to 0.16.
std::shared_ptr<Mesh> BaseMesh() {
    return MeshBuilder()
        .RoundedCylinder(TriggerRadius, 0.16f, 0.07f, {.at = {0, 0.08f, 0}, .color = Soot, .sides = 24})
        .Torus(TriggerRadius - 0.16f, 0.07f, {.at = {0, 0.17f, 0}, .color = Yellow, .sides = 24})
        .Cylinder(PostRadius - 0.12f, 1, {.at = {0, 0.6f, 0}, .color = White})
        .Torus(PostRadius, 0.2f, {.at = {0, 0.52f, 0}, .color = Blue, .sides = 20})
        .Build();
}

// Kept apart from the base and built about its own origin, so that the head can be moved without
// the rest. The star is made upright and turned by 90 degrees to lie flat on top.
std::shared_ptr<Mesh> HeadMesh() {
    return MeshBuilder()
        .RoundedCylinder(1, 0.42f, 0.2f, {.at = {0, 0.2f, 0}, .color = Red, .sides = 24})
        .Disc(0.74f, 0.62f, {.at = {0, 0.42f, 0}, .color = White, .sides = 24})
        .Extrude(Outlines::Star(5, 0.52f, 0.24f), 0.12f, 0.03f,
                 {.at = {0, 0.44f, 0}, .turn = {90, 0, 0}, .color = Yellow})
        .Build();
}

CapsuleCollider& AddPost(SceneObject& object, float radius) {
    auto& post = object.Add<CapsuleCollider>();
    // Centred 0.5 above the deck, level with the middle of a ball of diameter 1 that rolls on it.
    post.center = {0, 0.5f, 0};
    post.radius = radius;
    post.height = Height;
    return post;
}

}  // namespace

PieceBuild ReadBumperTrap(PiecePlan& plan) {
    const float power = plan.Positive("power", 20);
    // Reserves the trigger's whole reach and not just the post's, as a ball is already knocked
    // there.
    plan.KeepClear(TriggerRadius);

    return [power](SceneObject& root, const RoadLayout&) {
        // Wider than the base at 1.2, so that the soft edge shows around it.
        AddGroundShadow(root, 1.8f);
        root.Add<MeshRenderer>(Cached([] { return BaseMesh(); }));
        AddPost(root, TriggerRadius).isTrigger = true;
        // The solid collider has its own object, so that it is made a wall without the trigger on
        // the root.
        Layers::MakeWall(AddPost(root.AddChild("Post"), PostRadius));

        SceneObject& head = root.AddChild("Head", {0, 1.05f, 0});
        head.Add<MeshRenderer>(Cached([] { return HeadMesh(); }));

        auto& bumper = root.Add<BumperTrap>();
        bumper.power = power;
        bumper.head = head.transform;
    };
}

}  // namespace Cascade
