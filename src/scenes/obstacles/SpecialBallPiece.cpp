/*
 * Builds the big special ball, which may patrol between points. ReadSpecialBall reserves the route
 * and counts the ball as a clone; the closure adds shadow, sparkles, a kinematic body, a capsule
 * and three looks. The looks start switched off, and the SpecialBall gets them as its skins.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Cached.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "run/obstacles/SpecialBall.h"
#include "scenes/SharedAssets.h"
#include "scenes/models/Loops.h"
#include "scenes/models/Paints.h"
#include "scenes/models/Shadows.h"
#include "scenes/models/SkinModels.h"
#include "scenes/obstacles/Obstacles.h"
#include "scenes/obstacles/Patrol.h"

namespace Cascade {
namespace {

constexpr float Radius = 1.05f;

/// Switched off, for the special ball to choose from.
SceneObject& AddLook(SceneObject& root, std::string_view ballName, bool rolls) {
    SceneObject& look = root.AddChild(std::string(ballName), {0, Radius, 0});
    // The scale is the diameter, and the look hangs one radius up, so a model one unit across
    // rests on the road.
    look.transform.SetLocalScale(Vec3::All(2 * Radius));
    Transform& rolling = AddBallLook(look.AddChild("Model"), ballName);
    if (rolls)
        Spin(rolling, Vec3::Right, Degrees(SpecialBall::Speed / Radius));
    look.SetActive(false);
    return look;
}

void AddSparkles(SceneObject& root) {
    const auto material = Cached([] {
        return Material::Make({.texture = Sprite("sparkle"), .isLit = false, .blend = Blend::Transparent});
    });
    root.AddChild("Sparkles", {0, Radius, 0})
        .Add<ParticleEmitter>(ParticleStyle{.material = material,
                                            .rate = 9,
                                            .radius = Radius + 0.1f,
                                            .spread = {0, 100},
                                            .speed = {0.4f, 1},
                                            .size = {0.6f, 1},
                                            .colors = {Paints::White, Paints::Yellow},
                                            .sizeOverLife = {{{0, 0}, {0.3f, 1}, {1, 0}}}});
}

}  // namespace

PieceBuild ReadSpecialBall(PiecePlan& plan) {
    const std::vector<RoadSpot> points = ReadPatrol(plan, Radius);
    plan.CountAsClone();

    return [points](SceneObject& root, const RoadLayout& road) {
        AddGroundShadow(root, 1.5f * Radius);
        AddSparkles(root);
        root.Add<RigidBody>().SetKinematic(true);
        // Upright where the small balls meet it, so that they glance off level.
        auto& collider = root.Add<CapsuleCollider>();
        // The capsule runs from -1.075 to 2.075, and its straight side from -0.13 to 1.13, so the
        // round ends stay away from the small balls.
        collider.center = {0, 0.5f, 0};
        collider.radius = 0.9f * Radius;
        collider.height = 3 * Radius;

        const SharedAssets& shared = Shared();
        // With one point or none there is no round to travel, so the looks do not roll.
        const bool rolls = points.size() > 1;
        auto& ball = root.Add<SpecialBall>();
        ball.configs = shared.gameConfigs;
        ball.upgradeConfigs = shared.upgradeConfigs;
        ball.ballContainer = shared.ballContainer;
        ball.onCloneRaised = shared.onCloneRaised;
        ball.skins = {AddLook(root, "Gold", rolls), AddLook(root, "Wheel01", rolls),
                      AddLook(root, "Car01", rolls)};
        ball.points = AddPatrolPoints(root, road, points);
    };
}

}  // namespace Cascade
