/*
 * Computes points on a descending helix and the pull that draws a ball to its own point. A
 * progress becomes a parameter, then an offset from the piece, then a world position; Advance
 * compares that with the ball and moves its progress on. The preview samples the same functions,
 * so it shows the path that balls are drawn along.
 */
#include "run/pieces/HelixRide.h"

#include "engine/physics/RigidBody.h"
#include "framework/math/GameMaths.h"

namespace GameAssets::Scripts::InGame {

Vec3 HelixRide::GetSpiralPointByIndex(float value) const {
    const float fraction = value / quality;
    // The angle falls as the parameter grows. With the default values, 312.5 is a fraction of
    // 0.125 and a quarter turn, so the angle is pi and the point is (0, -5, 16).
    const float angle = 2 * Pi * (Clamp01(offset) - fraction * repeat);
    const float reach = radius * radiusCurve.Evaluate(Clamp01(fraction));
    return positionOffset - Vec3{reach * std::sin(angle), length * fraction, reach * std::cos(angle)};
}

float HelixRide::GetSpiralLerp(float value) const {
    return GameMaths::Remap(0, 1, 0, quality, value);
}

Vec3 HelixRide::PointAt(float progress) const {
    return transform.Position() + GetSpiralPointByIndex(GetSpiralLerp(progress));
}

Vec3 HelixRide::Advance(Ball& ball) {
    // The gap is measured from the centre of mass, and before the progress moves on.
    const Vec3 gap = PointAt(percents[ball]) - (ball.transform.Position() + ball.Body().CenterOfMass());
    percents[ball] += Time::FixedDelta * speed;
    // The caller decides whether this acts as a velocity or as a force.
    return gap * (power * Time::FixedDelta);
}

void HelixRide::ReUpdate() {
    points.clear();
    for (int i = 0; i < quality; ++i)
        points.push_back(GetSpiralPointByIndex(i));
    targetPoint = GetSpiralPointByIndex(GetSpiralLerp(percent));
}

void HelixRide::DrawMarks(MarkPen& pen) {
    constexpr Color Blue = Color::Hex(0x0000FF), Red = Color::Hex(0xFF0000);
    ReUpdate();
    const Vec3 origin = transform.Position();
    for (std::size_t i = 1; i < points.size(); ++i)
        pen.Line(origin + points[i - 1], origin + points[i], Blue);
    pen.Sphere(origin + targetPoint, 1, Red);
}

}  // namespace GameAssets::Scripts::InGame
