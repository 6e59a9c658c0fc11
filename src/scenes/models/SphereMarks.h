// The geometry of painting on a sphere. Directions have length 1.
#pragma once

#include "framework/Prelude.h"

#include <span>

namespace Cascade::SphereMarks {

/// The corners of an icosahedron: 12 directions, evenly spread.
std::span<const Vec3> Corners();
/// The middles of its 20 faces.
std::span<const Vec3> Faces();
/// Nearly evenly spread, and in no visible order.
std::vector<Vec3> Scatter(int count);

/// The one of `points` that is nearest.
Vec3 Nearest(std::span<const Vec3> points, Vec3 direction);
/// Grows from 0 on the borders between the cells around `points` toward their middles. A point longer than 1
/// takes a larger cell.
float CellDepth(std::span<const Vec3> points, Vec3 direction);

/// The way round the y axis, in [0, 1).
float Longitude(Vec3 direction);
/// Where a direction lies on the nearest of the six sides of the ball, seen flat and upright.
Vec2 OnNearestSide(Vec3 direction);
/// Smooth lumps between about -1 and 1; more of them at a higher `frequency`.
float Lumps(Vec3 direction, float frequency);

bool IsInOval(Vec2 point, Vec2 center, Vec2 radii);
/// Of a five-pointed star about the origin.
bool IsInStar(Vec2 point, float radius);

}  // namespace Cascade::SphereMarks
