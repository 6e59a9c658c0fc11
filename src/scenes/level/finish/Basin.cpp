#include "scenes/level/finish/Basin.h"

#include "engine/render/Cached.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "run/finish/Finish.h"
#include "run/pieces/VortexMovement.h"
#include "run/triggers/SingleClaimTrigger.h"
#include "scenes/level/LevelPlan.h"
#include "scenes/level/RoadBuilder.h"
#include "scenes/level/Volumes.h"
#include "scenes/level/finish/Festivities.h"
#include "scenes/look/LavaLook.h"
#include "scenes/look/Look.h"
#include "scenes/models/Loops.h"
#include "scenes/models/Paints.h"
#include "scenes/pieces/SetPieceKit.h"

namespace Cascade {
namespace {

constexpr float Radius = 8;
constexpr float BrimDepth = 0.4f;  ///< Below the deck.
constexpr float ThroatRadius = 2.4f, ThroatDepth = 4;
constexpr float LavaDepth = 1.1f;
constexpr float StirSeconds = 1.6f;     ///< From the lip to the vortex's throat.
constexpr float PlungeSeconds = 0.35f;  ///< From the lip into the lava.

/// Degrees either side of straight back, in which the rim is open to the lane.
float Mouth() {
    return Degrees(std::asin(FinishWidth / 2 / Radius));
}

/// From the end of the lane, whose two corners lie on the rim, to the middle.
float BeyondLip() {
    return Radius * std::cos(Radians(Mouth()));
}

/// `degrees` go clockwise from straight back, seen from above.
Vec3 Around(float degrees, float radius, float height = 0) {
    return Quat::Yaw(degrees) * Vec3{0, height, -radius};
}

void AddRim(SceneObject& basin) {
    const auto rim = Cached([] {
        constexpr int Segments = 48;
        std::vector<Affine> frames;
        for (int i = 0; i <= Segments; ++i) {
            const float degrees = Lerp(Mouth(), 360 - Mouth(), static_cast<float>(i) / Segments);
            frames.push_back(Affine::From(Around(degrees, Radius + RailWidth / 2), Quat::Yaw(degrees - 90)));
        }
        const MeshBuilder::Outline bowl{{0, -ThroatDepth - 2}, {5, -ThroatDepth - 1}, {Radius + 0.6f, -0.9f}};
        return MeshBuilder().Sweep(RailProfile(), frames).Lathe(bowl, {.sides = 32}).Build();
    });
    basin.Add<MeshRenderer>(rim, RoadLook().outSide);

    constexpr int Walls = 15;
    const float step = (360 - 2 * Mouth()) / Walls;
    for (int i = 0; i < Walls; ++i)
        AddWallAlong(basin, Around(Mouth() + step * i, Radius), Around(Mouth() + step * (i + 1), Radius))
            .bounce = 0;
}

std::shared_ptr<Mesh> SwirlMesh() {
    constexpr int Arms = 12;
    constexpr float Twist = 110;  ///< Degrees, from the throat to the brim.
    constexpr Color Paint[] = {Color::Hex(0x8450FF), Color::Hex(0xFF6FC8), Color::Hex(0x35B8FF)};
    MeshBuilder swirl;
    for (int arm = 0; arm < Arms; ++arm) {
        const auto point = [arm](Vec2 uv) {
            const float degrees = (arm + uv.x) * 360 / Arms + Twist * std::sqrt(uv.y + 0.1f);
            return Around(degrees, Lerp(ThroatRadius, Radius + 0.3f, uv.y),
                          -Lerp(ThroatDepth, BrimDepth - 0.2f, uv.y));
        };
        swirl.Surface(3, 8, point, {.color = Paint[arm % std::size(Paint)]});
    }
    return swirl
        .Edit([](Vertex& vertex) {
            const float shade = Lerp(1, 0.6f, InverseLerp(-BrimDepth, -ThroatDepth, vertex.position.y));
            vertex.color = Pixel::From(vertex.color.ToColor().Shaded(shade));
        })
        .Build();
}

void AddFunnelFloor(SceneObject& vortex) {
    constexpr int Slabs = 12;
    constexpr float Thickness = 3;
    for (int i = 0; i < Slabs; ++i) {
        const float degrees = 360.0f * i / Slabs;
        const Vec3 brim = Around(degrees, Radius, -BrimDepth),
                   throat = Around(degrees, ThroatRadius, -ThroatDepth);
        const Quat rotation = Quat::LookRotation(throat - brim);
        AddFloorBox(vortex, (brim + throat) / 2 - rotation * Vec3::Up * (Thickness / 2),
                    {2 * Radius * std::tan(Pi / Slabs), Thickness, Distance(brim, throat)}, rotation)
            .friction = 0;
    }
}

/// Specks that drift up out of the basin.
void AddMotes(SceneObject& parent, Vec3 position, float spread, std::vector<Color> colors) {
    parent.AddChild("Motes", position)
        .Add<ParticleEmitter>(ParticleStyle{.rate = 14,
                                            .box = {spread, 0, spread},
                                            .spread = {0, 25},
                                            .speed = {2, 4.5f},
                                            .lifetime = {0.9f, 1.6f},
                                            .size = {0.4f, 0.8f},
                                            .colors = std::move(colors),
                                            .sizeOverLife = {{{0, 0}, {0.2f, 1}, {1, 0}}}});
}

/// Over the last of the lane.
BoxCollider& AddLipTrigger(SceneObject& scenery, std::string name) {
    return AddTriggerBox(scenery, std::move(name), {0, 2, -BeyondLip()}, {FinishWidth, 4, 1});
}

/// Balls are claimed at the lip and paid for `seconds` later, as they go under. The run ends at the first
/// lull in the payments, and only at the lip do the balls still come close one after another.
void AddClaim(SceneObject& scenery, float seconds) {
    constexpr float OutOfSight = 0.6f;
    auto& claim = AddLipTrigger(scenery, "Claim").object.Add<SingleClaimTrigger>();
    claim.priceDuration = seconds;
    claim.removeDuration = seconds + OutOfSight;
}

/// Turns the balls to the right as they leave the lane, and winds them in along the funnel.
void AddStir(SceneObject& vortex) {
    constexpr float AtThroat = 0.75f;  // The rest of the ride takes the balls straight down it.
    auto& stir = vortex.Add<VortexMovement>();
    stir.baseCollider = AddLipTrigger(vortex, "Stir");
    stir.speed = AtThroat / StirSeconds;
    stir.power = 6000;
    stir.quality = 100;
    stir.radius = Radius;
    // It dips inward at first, the way the balls are already going: nothing damps a swing about the helix.
    stir.radiusCurve = {{{0, 0.8f}, {0.06f, 0.55f}, {0.2f, 0.62f}, {0.45f, 0.45f}, {AtThroat, 0}}};
    stir.repeat = 2;
    stir.positionOffset = {0, -0.3f, 0};
    stir.length = ThroatDepth / AtThroat;
    stir.offset = Repeat(OffsetFacing(vortex.transform) + 0.24f, 1);  // Back from the right to the lip.
}

SceneObject& AddVortex(SceneObject& basin) {
    SceneObject& vortex = basin.AddChild("VortexFinish");
    SceneObject& swirl = vortex.AddChild("Swirl");
    const auto vivid = Cached([] { return Material::Make({.isLit = false}); });
    swirl.Add<MeshRenderer>(Cached([] { return SwirlMesh(); }), vivid);
    Spin(swirl.transform, -Vec3::Up, 120);

    SceneObject& core = vortex.AddChild("Core", {0, -ThroatDepth, 0});
    const auto glow = Cached([] {
        return MeshBuilder()
            .Torus(ThroatRadius, 0.28f, {.color = Paints::Gold, .sides = 32})
            .Disc(ThroatRadius, 0, {.color = Paints::Yellow, .sides = 32})
            .Extrude(Outlines::Star(5, 1.6f, 0.8f), 0.1f, 0, {.turn = {90, 0, 0}, .color = Paints::White})
            .Build();
    });
    core.Add<MeshRenderer>(glow, Cached([] { return Material::Make({.glow = Color::Hex(0x403010)}); }));
    Spin(core.transform, -Vec3::Up, 240);
    AddMotes(core, {}, ThroatRadius, {Paints::Yellow, Paints::White});

    AddFunnelFloor(vortex);
    AddStir(vortex);
    AddClaim(vortex, StirSeconds);
    return vortex;
}

std::shared_ptr<Mesh> MeltMesh() {
    constexpr float PatternScale = 0.6f;  // Bigger plates than on the road, as the camera stands farther off.
    return MeshBuilder()
        .Disc(Radius + 0.3f, 0, {.at = {0, -LavaDepth, 0}, .sides = 32})
        .Edit([](Vertex& vertex) {
            vertex.uv = Vec2{vertex.position.x, vertex.position.z} * PatternScale;
        })
        .Build();
}

std::shared_ptr<Mesh> ShoreMesh() {
    constexpr int Rocks = 22;
    constexpr Color Rock = Color::Hex(0x5A3A4A);
    RandomGenerator random(7);
    MeshBuilder rocks;
    for (int i = 0; i < Rocks; ++i) {
        const float degrees = Lerp(Mouth() + 8, 360 - Mouth() - 8, i / (Rocks - 1.0f));
        const MeshPart rock{.at = Around(degrees, Radius - 0.2f, -LavaDepth),
                            .turn = random.Rotation().EulerAngles(),
                            .color = Rock.Shaded(random.Range(0.8f, 1.2f)),
                            .sides = 6,
                            .isFlat = true};
        rocks.Sphere(random.Range(0.7f, 1.1f), rock);
    }
    return rocks.Build();
}

SceneObject& AddLavaPool(SceneObject& basin) {
    SceneObject& pool = basin.AddChild("LavaFinish");
    pool.Add<MeshRenderer>(Cached([] { return MeltMesh(); }), LavaMaterial());
    pool.Add<MeshRenderer>(Cached([] { return ShoreMesh(); }));
    AddMotes(pool, {0, -LavaDepth, 0}, 1.3f * Radius, {WhiteHotLava, MoltenLava});
    AddClaim(pool, PlungeSeconds);
    return pool;
}

}  // namespace

void AddBasin(Finish& finish) {
    SceneObject& basin = finish.object.AddChild("Basin", {0, 0, FinishLength + BeyondLip()});
    AddRim(basin);
    finish.vortexFinish = AddVortex(basin);
    finish.lavaFinish = AddLavaPool(basin);
    AddFinale(finish, basin.transform.LocalPosition() + Vec3{0, -0.3f, Radius - 1.2f});
    // The camera keeps its distance from this point, which is drawn toward it to fit the whole basin in.
    finish.cameraPoint = basin.AddChild("CameraPoint", {0, 4.5f, -10}).transform;
}

}  // namespace Cascade
