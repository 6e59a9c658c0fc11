/*
 * Builds the chains that bar the finish's lane, either with physics or for show only. In the real
 * wall, two rows of sprung links run from fixed hooks to a kinematic lock, while wide invisible
 * leaves under the lock hold back the balls and a trigger box covers the space around the chain.
 * The half chains are made before the lock, whose ties need their innermost links, and the leaves
 * come after it, as its children. The parts are handed to ChainWall and ChainStrain, which run the
 * wall from there.
 */
#include "scenes/level/finish/ChainWalls.h"

#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/render/Cached.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/text/Text3D.h"
#include "framework/game/GameConfigs.h"
#include "run/Layers.h"
#include "scenes/SharedAssets.h"
#include "scenes/kit/Palette.h"
#include "scenes/level/LevelPlan.h"
#include "scenes/level/Volumes.h"
#include "scenes/models/Paints.h"

namespace Cascade {
namespace {

constexpr float HalfWidth = FinishWidth / 2;
constexpr float ChainHeight = 0.6f;
constexpr int LinksPerSide = 4;
constexpr float LockHalfWidth = 0.55f;
// The links share the space from the post to the lock's edge evenly, so a change to the lane, the
// lock or the link count carries through to the meshes, colliders and anchors.
constexpr float LinkPitch = (HalfWidth - LockHalfWidth) / LinksPerSide;
/// Of a link's collider, and how far the balls stay from the chain's line.
constexpr float LinkRadius = 0.3f;
constexpr Vec3 BadgeCenter{0, 1.75f, 0.35f};
constexpr Vec3 BadgeTurn{40, 0, 0};  ///< Toward the camera, which looks down from behind.

/// Until the snap, the links touch nothing: the leaves do the holding.
Layer TautChainLayer() {
    return Cached([] {
        const Layer layer = Layer::Named("TautChain");
        // Turns off contact with each of the layer numbers 0 to 31, so taut links neither push
        // balls nor jostle each other.
        for (int other = 0; other < 32; ++other)
            Physics().SetLayersMeet(layer, Layer{other}, false);
        return layer;
    });
}

std::shared_ptr<Material> Metal() {
    return Cached([] { return Material::Make({.gloss = 1}); });
}

/// Along x. Every other one stands on edge.
std::shared_ptr<Mesh> LinkMesh(bool isOnEdge) {
    return Cached(isOnEdge, [&] {
        // The two angles are a quarter turn apart, so neighbouring links look threaded through
        // each other.
        const MeshPart part{.turn = {isOnEdge ? 70.0f : -20.0f, 0, 0}, .scale = {1.45f, 1, 1}, .sides = 14};
        return MeshBuilder().Torus(0.33f, 0.15f, part).Build();
    });
}

/// The middle of a link; `index` counts from the post on that `side`.
Vec3 LinkPlace(float side, int index) {
    // Link 0 is centred half a pitch in from its post, and the last one ends at the lock's edge. A
    // `side` of -1 mirrors the row.
    return {side * (HalfWidth - LinkPitch * (index + 0.5f)), ChainHeight, 0};
}

SceneObject& AddLink(ChainWall& wall, float side, int index) {
    SceneObject& link = wall.object.AddChild("Link", LinkPlace(side, index));
    wall.renderers.emplace_back(link.Add<MeshRenderer>(LinkMesh(index % 2 == 0), Metal()));
    return link;
}

SceneObject& AddLock(ChainWall& wall) {
    // The lock's origin is the wall's own, on the chain's line but not at its height, so the body
    // mesh and the lock's tie both add ChainHeight themselves.
    SceneObject& lock = wall.object.AddChild("Lock");
    const auto body = Cached([] {
        return MeshBuilder()
            .RoundedBox({2 * LockHalfWidth + 0.1f, 0.9f, 0.6f}, 0.2f, {.at = {0, ChainHeight, 0}, .sides = 8})
            .Extrude(Outlines::RoundedRectangle({2.5f, 1.8f}, 0.75f, 24), 0.3f, 0.1f,
                     {.at = BadgeCenter, .turn = BadgeTurn})
            .Build();
    });
    wall.renderers.emplace_back(lock.Add<MeshRenderer>(body, Metal()));

    // Shares the badge's place and tilt, so the plate and the digits can be stepped toward the
    // viewer along their own z: the plate at -0.15, the digits at -0.25. Unlike the lock's body,
    // the plate is not listed in `wall.renderers`.
    SceneObject& face = lock.AddChild("Face", BadgeCenter, Quat::Euler(BadgeTurn));
    face.Add<MeshRenderer>(Cached([] {
        const MeshPart part{.at = {0, 0, -0.15f}, .color = Palette::Night};
        return MeshBuilder()
            .Extrude(Outlines::RoundedRectangle({2.1f, 1.4f}, 0.56f, 24), 0.06f, 0, part)
            .Build();
    }));
    auto& text = face.AddChild("Count", {0, 0, -0.25f}).Add<Text3D>();
    text.size = 1.25f;
    text.outlineColor = Palette::Ink;
    text.outlineWidth = 0.08f;
    wall.countText = text;
    return lock;
}

ChainWall& AddBareWall(SceneObject& parent, float z, int count) {
    auto& wall = parent.AddChild("ChainWall", {0, 0, z}).Add<ChainWall>();
    wall.maxCount = count;
    wall.gradient = {{{0, Paints::Steel}, {0.3f, Paints::Yellow}, {0.7f, Paints::Orange}, {1, Paints::Red}}};
    wall.hapticFeedback = Shared().hapticFeedback;
    wall.cameraFeedback = Shared().cameraFeedback;
    return wall;
}

RigidBody& AddKinematicBody(SceneObject& object) {
    auto& body = object.Add<RigidBody>();
    body.SetKinematic(true);
    return body;
}

// An end for springs to pull on: being kinematic, it is not dragged along by them.
RigidBody& AddFixing(SceneObject& object) {
    object.SetLayer(TautChainLayer());
    object.Add<SphereCollider>();
    return AddKinematicBody(object);
}

// The joint belongs to `body` and `anchor` is in its space, so whichever body is passed first
// decides which object carries the spring.
SpringJoint& Tie(RigidBody& body, RigidBody& to, Vec3 anchor) {
    auto& joint = body.object.Add<SpringJoint>();
    joint.connectedBody = to;
    joint.anchor = anchor;
    joint.spring = 2500;
    joint.damper = 8;
    return joint;
}

/// Gives the link next to the lock.
RigidBody& AddHalfChain(ChainWall& wall, float side) {
    RigidBody* last = &AddFixing(wall.object.AddChild("Hook", {side * HalfWidth, ChainHeight, 0}));
    // Works inward from the post, tying each link to the one before it. The hook is not added to
    // `wall.bodies`, which gets the moving links alone.
    for (int i = 0; i < LinksPerSide; ++i) {
        SceneObject& link = AddLink(wall, side, i);
        link.SetLayer(TautChainLayer());
        // A tenth of the pitch is left free between neighbouring boxes.
        link.Add<BoxCollider>().size = {LinkPitch * 0.9f, 2 * LinkRadius, 2 * LinkRadius};
        auto& body = link.Add<RigidBody>();
        body.drag = 1.5f;
        body.angularDrag = 2;
        // Holds the links at the chain's height, so they swing along the ground plan instead of
        // sagging.
        body.SetFrozen(Freeze::Height);
        // `side` points back toward the post, so this anchor is the link's outer end.
        Tie(body, *last, {side * LinkPitch / 2, 0, 0});
        wall.bodies.emplace_back(body);
        last = &body;
    }
    return *last;
}

/// Each leaf spans the whole lane, so that no seam opens between the two as they fold.
Transform& AddLeaf(SceneObject& lock) {
    constexpr float Height = 12;
    // The object stays at the lock's origin and only the collider is shifted, so the leaf turns
    // about the chain's line and not about the middle of its thick box.
    BoxCollider& box = AddWallBox(lock, {}, {2 * FinishWidth, Height, WallThickness});
    // In depth the box runs from LinkRadius before the chain's line to well behind it, so balls
    // stop just short of the links. In height it reaches from 3 below the lock's origin to 9
    // above.
    box.center = {0, Height / 4, WallThickness / 2 - LinkRadius};
    box.bounce = 0;
    AddKinematicBody(box.object);
    return box.transform;
}

void AddCounter(ChainWall& wall) {
    // What it gains with each ball must match the length of lane that the ball takes up in the crowd.
    const float ballSize = Shared().gameConfigs->BallSize();
    // Grows with the square of the ball's size, within limits: size 1 gives 1.2, size 0.5 is
    // raised from 0.3 to 0.6, and size 3 is cut from 10.8 to 5.
    const float behind = std::clamp(1.2f * ballSize * ballSize, 0.6f, 5.0f);
    // Reaches one unit past the chain's furthest stretch, so balls that have pushed it forward are
    // still inside the box.
    const float ahead = ChainStrain::MaxStretch + 1;
    SceneObject& root = wall.object.AddChild("ColliderRoot");
    wall.colliderRoot = root.transform;
    // Centring the box at half the difference makes it run from `behind` before the chain's line
    // to `ahead` beyond it.
    wall.collider =
        AddTriggerBox(root, "Counter", {0, 1, (ahead - behind) / 2}, {FinishWidth, 6, ahead + behind});
}

void AddSparks(ChainWall& wall) {
    SceneObject& object = wall.object.AddChild("Sparks", {0, 1, ChainStrain::MaxStretch});
    auto& sparks = object.Add<ParticleEmitter>(ParticleStyle{
        .material = Material::Plastic(),
        .mesh = Cached([] { return MeshBuilder().Extrude(Outlines::Star(5, 0.5f, 0.25f), 0.15f).Build(); }),
        .burst = 24,
        .box = {2, 0.5f, 0.5f},
        .direction = {0, 1, 0.8f},
        .spread = {10, 70},
        .speed = {8, 17},
        .lifetime = {0.6f, 1},
        .size = {0.5f, 1},
        .spin = {200, 600},
        .gravity = {0, -18, 0},
        .drag = 1,
        .colors = {Paints::Yellow, Paints::Orange, Paints::White, Paints::Red},
        .sizeOverLife = {{{0.6f, 1}, {1, 0}}}});
    // The burst must wait for the snap, not go off when the wall appears.
    sparks.playsOnEnable = false;
    wall.onSnapped.Add(sparks, &ParticleEmitter::Play);
}

}  // namespace

ChainStrain& AddChainWall(SceneObject& parent, float z, int count) {
    ChainWall& wall = AddBareWall(parent, z, count);
    wall.leftBody = AddHalfChain(wall, -1);
    wall.rightBody = AddHalfChain(wall, 1);
    SceneObject& lock = AddLock(wall);
    wall.targetBody = AddFixing(lock);
    // This spring sits on the left half's innermost link, at its inner end, and is kept as
    // `targetJoint` so that the wall can reach it later.
    wall.targetJoint = Tie(*wall.leftBody, *wall.targetBody, {LinkPitch / 2, 0, 0});
    // The right half's tie is the lock's own, and goes with it.
    Tie(*wall.targetBody, *wall.rightBody, {LockHalfWidth, ChainHeight, 0});
    wall.explosionPoint =
        wall.object.AddChild("ExplosionPoint", {0, 0.3f, ChainStrain::MaxStretch - 1}).transform;
    AddCounter(wall);
    AddSparks(wall);

    auto& strain = wall.object.Add<ChainStrain>();
    strain.wall = wall;
    strain.lock = lock.transform;
    strain.leftLeaf = AddLeaf(lock);
    strain.rightLeaf = AddLeaf(lock);
    strain.halfWidth = HalfWidth;
    return strain;
}

// Uses the same links and lock as the real wall, so the two match in looks and count text. The
// bodies, the target joint and the counter's collider are left unset, so nothing here can be
// pushed or counted.
ChainWall& AddStandInChainWall(SceneObject& parent, float z, int count) {
    ChainWall& wall = AddBareWall(parent, z, count);
    for (const float side : {-1.0f, 1.0f})
        for (int i = 0; i < LinksPerSide; ++i)
            AddLink(wall, side, i);
    AddLock(wall);
    return wall;
}

}  // namespace Cascade
