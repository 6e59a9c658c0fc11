/*
 * Builds a running figure that balls can knock down into a ragdoll. FigureBuilder makes a tree of
 * jointed bones, and PoseRunning swings them through the root's Animator while the bodies are
 * kinematic. Balls meet a separate standing capsule, which is switched off when the Stickman
 * reports the knock. In ReadStickman the order matters: the bones come first, then FindElements,
 * then the somersault, which needs the first body, and the standing body last.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/Cached.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Animator.h"
#include "run/Layers.h"
#include "run/obstacles/Stickman.h"
#include "scenes/SharedAssets.h"
#include "scenes/models/Paints.h"
#include "scenes/models/Shadows.h"
#include "scenes/obstacles/Obstacles.h"
#include "scenes/obstacles/Patrol.h"

namespace Cascade {
namespace {

constexpr float StandingRadius = 0.5f;
// The leg bones measure 0.62 + 0.6, and the shin's round end adds 0.18, so a straight leg just
// touches the ground.
constexpr float HipHeight = 1.4f;
constexpr float StrideDuration = 0.6f;  ///< Of a left step and a right one.

/// A capsule that hangs from its joint, or for a negative length stands on it.
struct Bone {
    float length;
    float radius;
    float mass;
};

constexpr Bone Torso{-0.85f, 0.32f, 14};
constexpr Bone UpperArm{0.48f, 0.15f, 2.5f}, Forearm{0.46f, 0.15f, 2};
constexpr Bone Thigh{0.62f, 0.19f, 4}, Shin{0.6f, 0.18f, 3};
constexpr float HeadRadius = 0.46f, HeadMass = 4;

struct Limb {
    Ref<Transform> upper, lower;
};

struct Figure {
    Ref<Transform> torso;
    std::array<Limb, 2> arms, legs;  ///< Left, then right.
};

/// The parts of one figure. Their colliders are off and their bodies kinematic for as long as it runs.
class FigureBuilder {
public:
    Figure Build(SceneObject& root) {
        SceneObject& torso = AddBone(root, "Torso", {0, HipHeight, 0}, Torso);
        AddHead(torso);
        Figure figure{.torso = torso.transform};
        for (const int side : {0, 1}) {
            const float x = side == 0 ? -1 : 1;
            figure.arms[side] = AddLimb(torso, "Arm", {0.44f * x, 0.78f, 0}, UpperArm, Forearm);
            figure.legs[side] = AddLimb(torso, "Leg", {0.18f * x, 0, 0}, Thigh, Shin);
        }
        return figure;
    }

private:
    static SceneObject& AddPart(SceneObject& parent, std::string name, Vec3 joint, float mass) {
        SceneObject& part = parent.AddChild(std::move(name), joint);
        // Each part has a body of its own, which AddBone and AddHead give a collider and Hinge
        // ties to its parent.
        part.SetLayer(Layer::Named(Layers::Debris));
        auto& body = part.Add<RigidBody>();
        body.mass = mass;
        body.angularDrag = 1;
        body.SetKinematic(true);
        return part;
    }

    static void Hinge(SceneObject& part, SceneObject& parent, float swingLimit) {
        auto& joint = part.Add<RagdollJoint>();
        // The parent must come from AddPart, as its body is looked up here.
        joint.connectedBody = parent.Get<RigidBody>();
        joint.swingLimit = swingLimit;
    }

    SceneObject& AddBone(SceneObject& parent, std::string name, Vec3 joint, Bone bone) {
        SceneObject& part = AddPart(parent, std::move(name), joint, bone.mass);
        // Keyed by the two values that shape the mesh; the mass does not. Left and right limbs
        // have the same key.
        const auto mesh = Cached(std::pair(bone.length, bone.radius), [bone] {
            // The minus sign makes a positive length hang down and the torso's -0.85 rise above
            // its joint. The collider's middle follows the same rule.
            return MeshBuilder().Rod({}, {0, -bone.length, 0}, bone.radius, {.sides = 10}).Build();
        });
        part.Add<MeshRenderer>(mesh, skin);

        auto& collider = part.Add<CapsuleCollider>();
        collider.center = {0, -bone.length / 2, 0};
        collider.radius = bone.radius;
        // The height includes both round ends, while the bone's length runs from joint to joint.
        collider.height = std::abs(bone.length) + 2 * bone.radius;
        collider.SetEnabled(false);
        return part;
    }

    Limb AddLimb(SceneObject& torso, const std::string& name, Vec3 joint, Bone upperBone, Bone lowerBone) {
        SceneObject& upper = AddBone(torso, "Upper" + name, joint, upperBone);
        // The lower bone hangs from the upper one's end and is its child, so a knee's or elbow's
        // pitch adds to that of the thigh or upper arm.
        SceneObject& lower = AddBone(upper, "Lower" + name, {0, -upperBone.length, 0}, lowerBone);
        Hinge(upper, torso, 85);
        Hinge(lower, upper, 85);
        return {upper.transform, lower.transform};
    }

    void AddHead(SceneObject& torso) {
        // The origin is the neck joint and the ball of the head sits above it, so the head nods
        // about the neck. Being static, it can be used by the lambdas without a capture.
        static constexpr Vec3 Middle{0, HeadRadius, 0};
        SceneObject& head = AddPart(torso, "Head", {0, 1.08f, 0}, HeadMass);
        head.Add<MeshRenderer>(
            Cached([] { return MeshBuilder().Sphere(HeadRadius, {.at = Middle}).Build(); }), skin);
        head.Add<MeshRenderer>(Cached([] {
            MeshBuilder face;
            face.Torus(0.41f, 0.075f, {.at = Middle + Vec3{0, 0.22f, 0}, .color = Paints::White});
            for (const float x : {-0.16f, 0.16f})
                face.Sphere(0.075f,
                            {.at = Middle + Vec3{x, 0.02f, 0.41f}, .color = Paints::Soot, .sides = 8});
            return face.Build();
        }));
        auto& collider = head.Add<SphereCollider>();
        collider.center = Middle;
        collider.radius = HeadRadius;
        collider.SetEnabled(false);
        Hinge(head, torso, 35);
    }

    /// Orange, with its glow. That glow leaves a fallen figure slate grey rather than black.
    std::shared_ptr<Material> skin =
        Material::Make({.color = Color::Hex(0xC84C00), .gloss = 0.7f, .glow = Color::Hex(0x40404E)});
};

/// A positive pitch swings a hanging bone backward.
void Pitch(Transform& bone, float degrees) {
    bone.SetLocalRotation(Quat::AngleAxis(degrees, Vec3::Right));
}

void PoseRunning(const Figure& figure, float progress) {
    const float phase = 2 * Pi * progress;
    // The absolute sine makes the hips rise twice in a stride, once for each step, between 1.3 and
    // 1.44.
    figure.torso->SetLocalPosition({0, HipHeight - 0.1f + 0.14f * std::abs(std::sin(phase)), 0});
    figure.torso->SetLocalRotation(Quat::Euler({12, 10 * std::sin(phase), 0}));
    for (const int side : {0, 1}) {
        // The right side runs half a stride behind the left. At 1 the thigh is 20 degrees back, at
        // -1 it is 70 degrees forward.
        const float back = std::sin(phase + Pi * side);
        // The cosine is how fast the thigh moves back, so this is above zero only while the leg
        // comes forward. The knee then bends from 20 up to 82 degrees, which lifts the foot off
        // the ground.
        const float swingingForward = std::max(0.0f, -std::cos(phase + Pi * side));
        Pitch(*figure.legs[side].upper, 45 * back - 25);
        Pitch(*figure.legs[side].lower, 20 + 62 * swingingForward);
        // The opposite sign to the thigh's, so each arm swings against the leg on its own side.
        Pitch(*figure.arms[side].upper, -55 * back);
        Pitch(*figure.arms[side].lower, -80);
    }
}

/// Balls pass through the ragdoll, and meet this instead. It is light, so that a ball bowls on through.
void AddStandingBody(Stickman& stickman) {
    SceneObject& standing = stickman.object.AddChild("Standing");
    standing.SetLayer(Layer::Named(Layers::Skittle));
    AddGroundShadow(standing, 1);

    auto& body = standing.Add<RigidBody>();
    body.mass = 0.5f;
    body.useGravity = false;

    auto& collider = standing.Add<CapsuleCollider>();
    // The capsule spans -1 to 2, with a straight side from -0.5 to 1.5, so balls on the road push
    // it level.
    collider.center = {0, 0.5f, 0};
    collider.radius = StandingRadius;
    collider.height = 3;
    stickman.baseCollider = collider;
    stickman.onKnockedDown.Add(standing, [&standing] { standing.SetActive(false); });
}

/// The blow lifts the figure clear of the crowd, and it goes head over heels.
void AddSomersault(Stickman& stickman) {
    constexpr float Spin = 40;  // Radians a second. The limbs soak up most of it.
    stickman.explosionForce = 620;
    stickman.upwardsModifier = 0.7f;
    // The list of bodies must already be filled, as its first entry is taken now and not at the
    // knock.
    stickman.onKnockedDown.Add(stickman, [&torso = *stickman.bodies.front()] {
        // The axis is level and square to the flight, so the figure tumbles the way it flies; one
        // thrown along z turns about x.
        torso.SetAngularVelocity(Cross(Vec3::Up, torso.Velocity()).Normalized() * Spin);
    });
}

}  // namespace

PieceBuild ReadStickman(PiecePlan& plan) {
    const std::vector<RoadSpot> points = ReadPatrol(plan, StandingRadius);
    // ReadPatrol accepts an empty list, but a stickman needs somewhere to run.
    plan.entry.Require(!points.empty(), "points", "must hold at least one point to run to");

    return [points](SceneObject& root, const RoadLayout& road) {
        const Figure figure = FigureBuilder().Build(root);
        root.Add<Animator>().AddState(
            "Running", {StrideDuration, true, [figure](float progress) { PoseRunning(figure, progress); }});

        auto& stickman = root.Add<Stickman>();
        stickman.FindElements();
        stickman.hapticFeedback = Shared().hapticFeedback;
        stickman.points = AddPatrolPoints(root, road, points);

        AddSomersault(stickman);
        AddStandingBody(stickman);  // Last, to stay out of the ragdoll.
    };
}

}  // namespace Cascade
