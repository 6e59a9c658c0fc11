/*
 * Builds the wheel and the car that replace a ball, each in a coarse form for the road and a fine
 * one for close views. The public functions hang CrowdModels on the object and return the part to
 * be spun. These share meshes by name, which decides where the paint goes: wheels have it in a
 * material for each skin and share one mesh, while a car's paint is in its mesh, which is
 * therefore named after the skin. WheelSection serves both the wheel's shape and its picture, so
 * the two stay aligned.
 */
#include "scenes/models/Vehicles.h"

#include "engine/render/Cached.h"
#include "engine/render/Texture.h"
#include "scenes/models/CrowdModel.h"
#include "scenes/models/Paints.h"

namespace Cascade {

using namespace Paints;

namespace {

constexpr float RearWheelRadius = 0.29f;
constexpr float FrontWheelRadius = 0.21f;
constexpr float RoadLevel = -0.5f;

/// Half a wheel's section as (distance from the axle, distance from the middle plane), from the crown at 0 to
/// the hub at 1.
Vec2 WheelSection(float inward) {
    // The first two thirds go round the tyre, from radius 0.5 at the crown to 0.31 at its side,
    // and the last third runs straight in to the hub at radius 0.
    const float angle = std::min(inward * 1.5f, 1.0f) * Pi / 2;
    // Rounding can make the cosine of a right angle slightly negative, which the root must not
    // see.
    const Vec2 tyre{0.31f + 0.19f * std::sqrt(std::max(std::cos(angle), 0.0f)), 0.25f * std::sin(angle)};
    return Lerp(tyre, Vec2{0, 0.2f}, InverseLerp(2 / 3.0f, 1, inward));
}

MeshBuilder WheelShape(Viewing viewing) {
    const auto point = [](Vec2 uv) {
        // uv.y crosses the wheel from one hub over the crown to the other, and uv.x goes round the
        // axle. WheelPaint reads them the same way.
        const float side = 2 * uv.y - 1;
        const Vec2 section = WheelSection(std::abs(side));
        return Quat::AngleAxis(-360 * uv.x, Vec3::Right) * Vec3{std::copysign(section.y, side), section.x, 0};
    };
    // Row counts divisible by 6 put a row right at two thirds, where the tyre meets the side.
    // Others would cut that edge off.
    return MeshBuilder().Surface(viewing.isCloseUp ? 48 : 11, viewing.isCloseUp ? 48 : 6, point);
}

/// The player mostly sees the tread, so that is where the colour goes.
Color WheelPaint(Vec2 uv, Color paint) {
    // Goes inward by radius: striped tread, dark tyre wall, white ring, then spokes with a painted
    // hub around a white middle.
    const Vec2 section = WheelSection(std::abs(2 * uv.y - 1));
    const float radius = section.x, width = section.y;
    // Eight stripes go round the tread. Their slant follows the distance from the middle plane,
    // which is the same on both sides, so they form arrows. Beyond 0.19 the tread's edge stays
    // dark.
    if (radius > 0.43f)
        return Repeat(8 * uv.x - 2.2f * width, 1) < 0.55f && width < 0.19f ? paint : Soot;
    if (radius > 0.33f)
        return Soot;
    if (radius > 0.27f || radius < 0.07f)
        return White;
    // Multiplying by the radius turns an angle into a width, so the five spokes are as wide near
    // the rim as at the hub.
    const float offSpoke = std::abs(Repeat(5 * uv.x, 1) - 0.5f) * radius;
    return offSpoke < 0.045f || radius < 0.11f ? paint : Soot.Shaded(0.7f);
}

/// A side view, with the nose toward +x, made `width` wide.
void AddCoachwork(MeshBuilder& car, Viewing viewing, const MeshBuilder::Outline& side, float width,
                  Color color) {
    car.Extrude(side, width, viewing.isCloseUp ? 0.06f : 0, {.turn = {0, -90, 0}, .color = color});
}

/// One solid drum in a crowd, where the coachwork hides its middle anyway.
MeshBuilder Axle(Viewing viewing, float radius, float track) {
    // Lays the cylinders, which stand along y, on their sides along x.
    constexpr Vec3 Sideways{0, 0, 90};
    MeshBuilder axle;
    // The discs that stand for hubs lie 0.01 outside the drum's ends, so that they don't flicker
    // against them.
    if (!viewing.isCloseUp)
        return axle.Cylinder(radius, track, {.turn = Sideways, .color = Soot, .sides = 7})
            .Disc(radius / 2, 0, {.at = {track / 2 + 0.01f, 0, 0}, .turn = -Sideways, .sides = 4})
            .Disc(radius / 2, 0, {.at = {-track / 2 - 0.01f, 0, 0}, .turn = Sideways, .sides = 4});
    for (const float side : {-1.0f, 1.0f}) {
        // Wheels are 0.2 wide, so setting them in by 0.1 puts their outer faces at the ends of the
        // track. The white and steel parts share this middle but are longer, so they stand out by
        // 0.015 and 0.035.
        const Vec3 at{side * (track / 2 - 0.1f), 0, 0};
        axle.RoundedCylinder(radius, 0.2f, 0.07f, {.at = at, .turn = Sideways, .color = Soot, .sides = 28})
            .RoundedCylinder(radius * 0.55f, 0.23f, 0.02f,
                             {.at = at, .turn = Sideways, .color = White, .sides = 24})
            .RoundedCylinder(radius * 0.22f, 0.27f, 0.03f, {.at = at, .turn = Sideways, .color = Steel});
    }
    return axle;
}

MeshBuilder CarShape(Viewing viewing, Color paint) {
    MeshBuilder car;
    AddCoachwork(car, viewing,
                 {{-0.6f, -0.3f}, {-0.62f, 0.12f}, {0.25f, 0.1f}, {0.66f, -0.03f}, {0.66f, -0.33f}}, 0.68f,
                 paint);
    AddCoachwork(car, viewing, {{-0.5f, 0}, {-0.32f, 0.4f}, {0.06f, 0.4f}, {0.36f, 0}}, 0.56f,
                 Color::Hex(0xBDEEFF));
    // The front wheels are part of the body's mesh and don't turn; the rear axle is a model of its
    // own.
    car.Add(Axle(viewing, FrontWheelRadius, 0.86f), {.at = {0, RoadLevel + FrontWheelRadius, 0.38f}});
    // In a crowd, flat pieces replace the roof, its stripe and the details of the tail. They lie
    // slightly outside the body, the stripe at 0.42 above the roof at 0.41, to stay visible. The
    // nose gets none.
    if (!viewing.isCloseUp)
        return car.Plane({0.6f, 0.44f}, {.at = {0, 0.41f, -0.13f}, .color = paint})
            .Plane({0.16f, 0.44f}, {.at = {0, 0.42f, -0.13f}})
            .Card({0.7f, 0.12f}, {.at = {0, -0.26f, -0.63f}})
            .Card({0.14f, 0.12f}, {.at = {-0.21f, -0.02f, -0.63f}, .color = Cream})
            .Card({0.14f, 0.12f}, {.at = {0.21f, -0.02f, -0.63f}, .color = Cream});

    car.RoundedBox({0.6f, 0.1f, 0.5f}, 0.05f, {.at = {0, 0.39f, -0.13f}, .color = paint})
        .RoundedBox({0.16f, 0.11f, 0.51f}, 0.05f, {.at = {0, 0.39f, -0.13f}});
    for (const float end : {-0.62f, 0.67f})
        car.Rod({-0.3f, -0.27f, end}, {0.3f, -0.27f, end}, 0.06f, {.color = White});
    for (const float side : {-1.0f, 1.0f})
        car.Rod({side * 0.27f, 0.05f, -0.1f}, {side * 0.27f, 0.37f, -0.12f}, 0.03f, {.color = paint})
            .Sphere(0.085f, {.at = {side * 0.2f, -0.11f, 0.63f}, .color = Cream})
            .Sphere(0.06f, {.at = {side * 0.21f, -0.02f, -0.6f}, .color = Cream});
    return car;
}

}  // namespace

Transform& AddWheel(SceneObject& object, const std::string& name, Color paint) {
    // Cached by the skin's name, so a second paint under the same name would not show.
    const auto material = Cached(name, [paint] {
        const auto draw = [paint] {
            return Image::Paint(384, 256, [paint](Vec2 uv) { return WheelPaint(uv, paint); });
        };
        return Material::Make({.texture = std::make_shared<Texture>(draw, Wrap::Clamp), .gloss = 0.6f});
    });
    // The wheel is a child, so that it can spin without turning `object`.
    SceneObject& wheel = object.AddChild("Wheel");
    wheel.Add<CrowdModel>("Wheel", WheelShape, material);
    return wheel.transform;
}

Transform& AddCar(SceneObject& object, const std::string& name, Color paint) {
    // The paint is baked into the mesh, so the name must tell the skins apart. The rear axle has
    // no paint and can use one name for all cars.
    object.Add<CrowdModel>(name, [paint](Viewing viewing) { return CarShape(viewing, paint); });
    SceneObject& axle = object.AddChild("RearAxle", {0, RoadLevel + RearWheelRadius, -0.33f});
    axle.Add<CrowdModel>("RearAxle", [](Viewing viewing) { return Axle(viewing, RearWheelRadius, 0.96f); });
    return axle.transform;
}

}  // namespace Cascade
