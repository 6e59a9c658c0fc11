/*
 * Supplies the pool with recipes for bursts, markers and pickups: each is a name, a function that
 * fits out an empty object, and a count. The burst recipes combine a few particle styles, and the
 * markers are plain meshes. Materials and meshes come from a cache, so pooled copies share them
 * instead of painting or building their own. The colours of a burst are passed to its styles,
 * which lets one shape serve several effects.
 */
#include "scenes/look/Effects.h"

#include "engine/render/Cached.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "scenes/models/Loops.h"
#include "scenes/models/Paints.h"

namespace Cascade {
namespace {

constexpr Color Lime = Color::Hex(0x5BE83E);

/// Pops up at once, and shrinks away at the end.
const Curve Pop{{{0, 0.3f}, {0.15f, 1}, {0.65f, 1}, {1, 0}}};

std::shared_ptr<Material> Decal(std::shared_ptr<Texture> texture) {
    return Material::Make({.texture = std::move(texture), .isLit = false, .blend = Blend::Transparent});
}

std::shared_ptr<Material> SpriteDecal(const std::string& sprite) {
    // The sprite's name is the key, so each sprite has one material however many styles ask for
    // it.
    return Cached(sprite, [&] { return Decal(Sprite(sprite)); });
}

std::shared_ptr<Material> RingDecal() {
    const auto ring = [](Vec2 uv) {
        // Runs from 0 at the centre to 1 at the middle of an edge. Alpha climbs between 0.55 and
        // 0.9 and drops to nothing by 0.99, so the ring has a soft inside, a crisp outside, and
        // never touches the image's border.
        const float reach = 2 * (uv - Vec2{0.5f, 0.5f}).Length();
        return Color::White.WithAlpha(SmoothStep(0.55f, 0.9f, reach) - SmoothStep(0.92f, 0.99f, reach));
    };
    return Cached(0, [&] { return Decal(Texture::From(Image::Paint(96, 96, ring), Wrap::Clamp)); });
}

/// Points up, and faces -z. Its dark rim sets off any colour against any road.
MeshBuilder Arrow(Vec3 turn, Color color = {}) {
    const MeshBuilder::Outline face{{0, 0.5f},      {0.48f, -0.02f}, {0.2f, -0.02f},  {0.2f, -0.5f},
                                    {-0.2f, -0.5f}, {-0.2f, -0.02f}, {-0.48f, -0.02f}};
    // Wider than the face but thinner, 0.12 against 0.2, so the face stands proud of it and the
    // rim shows only round the edge.
    const MeshBuilder::Outline rim{{0, 0.62f},       {0.66f, -0.1f},  {0.28f, -0.1f}, {0.28f, -0.58f},
                                   {-0.28f, -0.58f}, {-0.28f, -0.1f}, {-0.66f, -0.1f}};
    return MeshBuilder()
        .Extrude(face, 0.2f, 0, {.turn = turn, .color = color})
        .Extrude(rim, 0.12f, 0, {.turn = turn, .color = Paints::Soot});
}

/// As bright as the icons of the interface, whichever way it is turned.
std::shared_ptr<Material> Unshaded() {
    return Cached([] { return Material::Make({.isLit = false}); });
}

// `speed` is the fastest start, and the slowest is 0.6 of it: 15 gives 9 to 15. The strong drag
// then checks the sparkles soon after they burst out.
ParticleStyle Sparkles(int count, float speed, Color color) {
    return {.material = SpriteDecal("sparkle"),
            .burst = count,
            .radius = 0.4f,
            .spread = {10, 85},
            .speed = {speed * 0.6f, speed},
            .lifetime = {0.35f, 0.6f},
            .size = {0.6f, 1.1f},
            .drag = 4,
            .colors = {color, Lerp(color, Color::White, 0.6f)},
            .sizeOverLife = Pop};
}

// Gravity points up here, so the arrows start slowly and gather speed. Over 0.8 seconds it adds
// about 4.2 to their height.
ParticleStyle RisingArrows(Color color) {
    return {.material = Unshaded(),
            .mesh = Cached([] {
                // Built without a colour, which the style supplies instead, so the bursts can
                // share this one mesh.
                return Arrow({35, 0, 0}).Build();
            }),
            .burst = 7,
            .radius = 1.9f,
            .spread = {70, 90},
            .speed = {0.5f, 1.5f},
            .lifetime = {0.6f, 0.85f},
            .size = {0.7f, 1.1f},
            .gravity = {0, 13, 0},
            .colors = {color},
            .sizeOverLife = Pop};
}

/// A whole crowd may be claimed within a second, so each ball's share is small.
void BuildMoneyClaim(SceneObject& root) {
    // In the shortest life, 0.5 seconds, gravity takes 14 off a coin's upward speed. That is more
    // than the 13 it can start with, so every coin is falling by the time it vanishes.
    root.Add<ParticleEmitter>(ParticleStyle{.material = SpriteDecal("coin"),
                                            .burst = 1,
                                            .spread = {5, 30},
                                            .speed = {9, 13},
                                            .lifetime = {0.5f, 0.65f},
                                            .size = {0.8f, 1},
                                            .spin = {-200, 200},
                                            .gravity = {0, -28, 0},
                                            .sizeOverLife = Pop})
        .switchesOffWhenDone = true;
    root.Add<ParticleEmitter>(Sparkles(3, 10, Paints::Yellow));
}

/// A ring that spreads from the ball, and arrows that rise through it.
Template UpBurst(const std::string& name, Color color, Color accent) {
    // Captured by value, because the function runs after this call has returned. The arrows take
    // `color`; the ring and sparkles take `accent`.
    return {name, [=](SceneObject& root) {
                root.Add<ParticleEmitter>(Sparkles(14, 15, accent)).switchesOffWhenDone = true;
                // The ring stays put and only grows: 1.2 across at first, 6 after 0.175 seconds,
                // and 8 at the end, by which time it has faded out.
                root.Add<ParticleEmitter>(ParticleStyle{
                    .material = RingDecal(),
                    .mesh = Cached([] {
                        return MeshBuilder().Plane({1, 1}, {.at = {0, 0.01f, 0}}).Build();
                    }),
                    .burst = 1,
                    .speed = {},
                    .lifetime = {0.5f, 0.5f},
                    .size = {8, 8},
                    .colors = {accent},
                    .sizeOverLife = {{{0, 0.15f}, {0.35f, 0.75f}, {1, 1}}},
                    .colorOverLife = Gradient::Linear(Color::White, Color::White.WithAlpha(0))});
                root.Add<ParticleEmitter>(RisingArrows(color));
            }};
}

/// An arrow that bobs over a waiting ball.
void BuildIndicator(SceneObject& root) {
    // Half a turn about z makes the arrow point down at the ball.
    const auto mesh = Cached([] { return Arrow({45, 0, 180}, Lime).Build(); });
    // A child of its own, so that the bobbing leaves the root free to be placed over a ball.
    SceneObject& arrow = root.AddChild("Arrow");
    arrow.Add<MeshRenderer>(mesh, Unshaded());
    // Half a sine wave: 1.45 high at the start, 1.9 midway and 1.45 again at the end, so the loop
    // repeats without a jump.
    const auto bob = [&place = arrow.transform](float progress) {
        place.SetLocalPosition({0, 1.45f + 0.45f * std::sin(Pi * progress), 0});
    };
    // Sets the height at once, without waiting for the loop's first step.
    bob(0);
    Loop(root, 0.7f, bob);
}

void BuildUpgradeMoney(SceneObject& root) {
    // Each smaller layer is thicker than the one round it, 0.14, 0.18 and 0.22, so it stands out
    // on both faces and is not buried. The quarter turn sets the coin on edge, facing along z like
    // the star.
    const auto coin = Cached([] {
        return MeshBuilder()
            .Cylinder(0.55f, 0.14f, {.turn = {90, 0, 0}, .color = Paints::Orange, .sides = 14})
            .Cylinder(0.44f, 0.18f, {.turn = {90, 0, 0}, .color = Paints::Yellow, .sides = 14})
            .Extrude(Outlines::Star(5, 0.32f, 0.16f), 0.22f, 0, {.color = Paints::White})
            .Build();
    });
    root.Add<MeshRenderer>(coin, Unshaded());
}

void BuildUpgradeDirection(SceneObject& root) {
    root.Add<MeshRenderer>(Cached([] { return Arrow({}, Paints::Orange).Build(); }), Unshaded());
}

}  // namespace

std::vector<PoolingItems> PooledEffects() {
    return {{{"MoneyClaimFX", BuildMoneyClaim}, 20},
            {{"Indicator", BuildIndicator}, 20},
            {UpBurst("BlueUpFX", Paints::Sky, Paints::Blue), 2},
            {UpBurst("GreenUpFX", Lime, Paints::Green), 2},
            {UpBurst("WhiteUpFX", Paints::White, Paints::Gold), 2},
            {{"UpgradeMoney", BuildUpgradeMoney}, 20},
            {{"UpgradeDirection", BuildUpgradeDirection}, 10}};
}

}  // namespace Cascade
