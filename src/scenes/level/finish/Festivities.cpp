/*
 * Builds the finish's celebrations ahead of time and leaves them idle until an event sets them
 * off. Confetti at the lane's start answers the finish being triggered, balloons and more confetti
 * answer a chain wall snapping, and fireworks over a rainbow answer the finish ending. The
 * particle bursts share one helper that keeps them from playing on their own. The finish's events
 * must already exist when the welcome and the finale are added, since both subscribe at once.
 */
#include "scenes/level/finish/Festivities.h"

#include "engine/render/Cached.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "framework/events/GameEvents.h"
#include "run/finish/ChainWall.h"
#include "run/finish/Finish.h"
#include "scenes/level/LevelPlan.h"
#include "scenes/level/RoadBuilder.h"
#include "scenes/models/Loops.h"
#include "scenes/models/Paints.h"

namespace Cascade {
namespace {

// The middle of a rail: half the lane plus half the rail's own width.
constexpr float RailOffset = (FinishWidth + RailWidth) / 2;
constexpr float RainbowRadius = 8.6f, RainbowBand = 0.56f;
constexpr float RainbowLean = 50;  ///< Degrees back, toward facing the camera.

/// Bright from whichever side it is seen.
std::shared_ptr<Material> Paper() {
    return Cached([] { return Material::Make({.isLit = false, .isTwoSided = true}); });
}

std::shared_ptr<Material> Radiant() {
    return Cached([] { return Material::Make({.gloss = 0, .glow = Color::Hex(0x181612)}); });
}

ParticleEmitter& AddCharge(SceneObject& parent, Vec3 position, ParticleStyle style) {
    auto& charge = parent.AddChild("Charge", position).Add<ParticleEmitter>(std::move(style));
    // Without this the burst would go off as soon as its object is enabled, before the event it
    // waits for.
    charge.playsOnEnable = false;
    return charge;
}

/// Shoots up and ahead from the rail on that `side`.
ParticleEmitter& AddConfetti(Finish& finish, float side, float z, int count) {
    const auto scrap = Cached([] { return MeshBuilder().Card({0.6f, 1}).Build(); });
    // The direction's x is opposite in sign to `side`, so both rails throw slightly inward, over
    // the lane.
    return AddCharge(finish.object, {side * RailOffset, 1.6f, z},
                     {.material = Paper(),
                      .mesh = scrap,
                      .burst = count,
                      .direction = {-0.15f * side, 1, 0.9f},
                      .spread = {0, 28},
                      .speed = {14, 34},
                      .lifetime = {1.1f, 1.7f},
                      .size = {0.3f, 0.45f},
                      .spin = {300, 700},
                      .gravity = {0, -9, 0},
                      .drag = 3.2f,
                      .colors = {std::begin(Paints::Rainbow), std::end(Paints::Rainbow)},
                      .sizeOverLife = {{{0.75f, 1}, {1, 0}}}});
}

/// Stands on the end of its string.
std::shared_ptr<Mesh> BalloonMesh() {
    constexpr float String = 1.7f;
    // Pairs of radius and height: a flared neck pinched to 0.05, the widest point of 0.62 at
    // height 1.05, and a closed top at 1.66.
    const MeshBuilder::Outline skin{{0.12f, 0},     {0.05f, 0.1f},  {0.34f, 0.36f}, {0.56f, 0.72f},
                                    {0.62f, 1.05f}, {0.52f, 1.38f}, {0.29f, 1.59f}, {0, 1.66f}};
    return MeshBuilder()
        .Cylinder(0.025f, String, {.at = {0, String / 2, 0}, .sides = 3})
        .Lathe(skin, {.at = {0, String, 0}, .sides = 14})
        .Build();
}

SceneObject& AddBalloon(SceneObject& knot, Color color, Vec3 lean, float phase) {
    SceneObject& balloon = knot.AddChild("Balloon");
    const auto rubber = Cached([] { return Material::Make({.gloss = 1}); });
    balloon.Add<MeshRenderer>(Cached([] { return BalloonMesh(); }), rubber).tint = color;
    Loop(balloon, 2.6f, [&place = balloon.transform, lean, phase](float progress) {
        // The cosine on x and the sine on z make the tip circle about its lean, up to 5 degrees
        // each way. A whole turn per loop brings it back to where it began, so no jump shows;
        // `phase` keeps the balloons out of step.
        const float angle = 2 * Pi * progress + phase;
        place.SetLocalRotation(Quat::Euler(lean + Vec3{5 * std::cos(angle), 0, 5 * std::sin(angle)}));
    });
    return balloon;
}

void LetGo(SceneObject& knot, float side) {
    constexpr float Seconds = 2.5f;
    // Turned by the knot's rotation because the move works on the world position: 7 outward, 20 up
    // and 12 ahead as the finish faces.
    const Vec3 away = knot.transform.Rotation() * Vec3{7 * side, 20, 12};
    Tweens::Move(knot, knot.transform, knot.transform.Position() + away, Seconds).SetEase(Ease::InSine);
    // Ease::InBack first runs backward, so the balloons swell a little before they shrink. Both
    // tweens last equally long, and the knot is switched off at the end.
    Tweens::Scale(knot, knot.transform, Vec3::All(0.01f), Seconds).SetEase(Ease::InBack).OnComplete([&knot] {
        knot.SetActive(false);
    });
}

void AddCloud(MeshBuilder& mesh, Vec3 center, float side) {
    mesh.Sphere(1.9f, {.at = center, .sides = 14})
        .Sphere(1.45f, {.at = center + Vec3{1.9f * side, -0.5f, -0.3f}, .sides = 12})
        .Sphere(1.35f, {.at = center + Vec3{-1.9f * side, -0.5f, -0.3f}, .sides = 12});
}

std::shared_ptr<Mesh> RainbowMesh() {
    constexpr int Segments = 28;
    MeshBuilder mesh;
    float radius = RainbowRadius;
    for (const Color color : Paints::Rainbow) {
        const auto band = [radius](Vec2 uv) {
            const float across = Pi * uv.y, along = Pi * uv.x;
            // Across a band the reach runs from 0.55 of RainbowBand inside `radius` to 0.55
            // outside. That makes each band 1.1 times the spacing, so neighbours overlap and leave
            // no gap.
            const float reach = radius - RainbowBand * 0.55f * std::cos(across);
            // Runs from the left foot over the top to the right one. The sine pushes the middle of
            // the band forward, giving it a ridge.
            return Vec3{-reach * std::cos(along), reach * std::sin(along), -0.25f * std::sin(across)};
        };
        mesh.Surface(Segments, 2, band, {.color = color});
        radius -= RainbowBand;
    }
    for (const float side : {-1.0f, 1.0f})
        AddCloud(mesh, {side * (RainbowRadius + radius + RainbowBand) / 2, 0.4f, -0.5f}, side);
    return mesh.Build();
}

void AddStar(SceneObject& rainbow) {
    SceneObject& star = rainbow.AddChild("Star", {0, RainbowRadius - 1.6f, -1});
    const auto mesh = Cached([] {
        return MeshBuilder()
            .Extrude(Outlines::Star(5, 2.7f, 1.5f), 0.5f, 0.2f, {.color = Paints::White})
            .Extrude(Outlines::Star(5, 2.25f, 1.2f), 1, 0.35f, {.color = Paints::Gold})
            .Build();
    });
    star.Add<MeshRenderer>(mesh, Radiant());
    Loop(star, 2.4f, [&place = star.transform](float progress) {
        // Swings 9 degrees each way once per loop, while the size pulses by 5 percent twice. Both
        // come back to their start, so the loop has no seam.
        place.SetLocalRotation(Quat::Euler({0, 0, 9 * std::sin(2 * Pi * progress)}));
        place.SetLocalScale(Vec3::All(1 + 0.05f * std::sin(4 * Pi * progress)));
    });
}

ParticleEmitter& AddFirework(SceneObject& rainbow, Vec3 position, Color color) {
    const auto spark =
        Cached([] { return MeshBuilder().Extrude(Outlines::Star(5, 0.5f, 0.25f), 0).Build(); });
    return AddCharge(rainbow, position,
                     {.material = Paper(),
                      .mesh = spark,
                      .burst = 30,
                      .direction = Vec3::Forward,
                      .spread = {55, 125},
                      .speed = {15, 19},
                      .lifetime = {0.8f, 1.1f},
                      .size = {0.9f, 1.3f},
                      .spin = {100, 300},
                      .gravity = {0, -5, 0},
                      .drag = 4,
                      .colors = {color, color, Paints::White},
                      .sizeOverLife = {{{0, 0.4f}, {0.2f, 1}, {0.6f, 1}, {1, 0}}}});
}

}  // namespace

void AddWelcome(Finish& finish) {
    for (const float side : {-1.0f, 1.0f}) {
        ParticleEmitter& confetti = AddConfetti(finish, side, 0, 36);
        finish.onTriggerFinish->Subscribe(confetti, [&confetti] { confetti.Play(); });
    }
}

void AddBalloons(Finish& finish, ChainWall& wall, Color color) {
    // The wall's local z is used as it stands for children of the finish, so the wall must be
    // placed in the finish's space.
    const float z = wall.transform.LocalPosition().z;
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& knot = finish.object.AddChild("Balloons", {side * RailOffset, 1.5f, z});
        AddBalloon(knot, color, {8, 0, -6 * side}, z + side);
        // The white balloon is smaller and leans 34 degrees outward against the coloured one's 6,
        // so the two stand apart on one knot.
        AddBalloon(knot, Paints::White, {-6, 0, -34 * side}, z).transform.SetLocalScale(Vec3::All(0.8f));
        wall.onSnapped.Add(knot, [&knot, side] { LetGo(knot, side); });
        // A new pair of emitters is made for each wall, with half the pieces of the welcome.
        wall.onSnapped.Add(AddConfetti(finish, side, z, 18), &ParticleEmitter::Play);
    }
}

void AddFinale(Finish& finish, Vec3 foot) {
    constexpr float SecondsApart = 0.28f;
    constexpr Vec3 Bursts[] = {{-5, 8, -4}, {5, 9, -4}, {-2, 11, -4}, {5, 4, -4}, {-5, 4, -4}, {1, 10, -4}};

    // The star and the fireworks are children of the rainbow, so their positions lean back with
    // it.
    SceneObject& rainbow = finish.object.AddChild("Rainbow", foot, Quat::Euler({RainbowLean, 0, 0}));
    rainbow.Add<MeshRenderer>(Cached([] { return RainbowMesh(); }), Radiant());
    AddStar(rainbow);

    for (std::size_t i = 0; i < std::size(Bursts); ++i) {
        // Each burst takes the rainbow colour of its own index, so the palette must have at least
        // as many colours as there are bursts.
        ParticleEmitter& firework = AddFirework(rainbow, Bursts[i], Paints::Rainbow[i]);
        finish.onFinishEnded->Subscribe(firework, [&firework, i] {
            // The first burst goes off at once and the others follow 0.28 seconds apart, the sixth
            // after 1.4 seconds.
            Tweens::Delay(firework, SecondsApart * i, [&firework] { firework.Play(); });
        });
    }
}

}  // namespace Cascade
