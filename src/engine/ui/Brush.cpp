#include "engine/ui/Brush.h"

#include "engine/render/QuadList.h"

namespace Engine {
namespace {

/// Clockwise, and all in sight of its first point.
using Polygon = std::vector<Vec2>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// From the top right corner on, with enough points that no chord strays a visible way from its arc.
Polygon RoundedRectangle(Rect bounds, float radius, float pixelsPerUnit) {
    const int chords =
        radius > 0 ? std::clamp(SaturateToInt(1.5f * std::sqrt(radius * pixelsPerUnit)), 2, 24) : 0;
    const Rect centers = bounds.Grown(-radius);
    const Vec2 min = centers.Min(), max = centers.Max();
    Polygon polygon;
    float start = 0;
    for (const Vec2 center : {max, Vec2{max.x, min.y}, min, Vec2{min.x, max.y}}) {
        for (int i = 0; i <= chords; ++i) {
            const float angle = start + Pi / 2 * i / std::max(chords, 1);
            polygon.push_back(center + Vec2{std::sin(angle), std::cos(angle)} * radius);
        }
        start += Pi / 2;
    }
    return polygon;
}

/// The part in which the coordinate `axis` is at most `limit`.
Polygon CutOff(const Polygon& whole, float Vec2::*axis, float limit) {
    Polygon part;
    Vec2 from = whole.back();
    for (const Vec2 to : whole) {
        if ((from.*axis <= limit) != (to.*axis <= limit))
            part.push_back(Lerp(from, to, InverseLerp(from.*axis, to.*axis, limit)));
        if (to.*axis <= limit)
            part.push_back(to);
        from = to;
    }
    return part;
}

/// The slice that a hand sweeps as it goes clockwise from the top.
Polygon Slice(Polygon whole, Rect bounds, float share) {
    const Vec2 center = bounds.Center(), top{center.x, bounds.Max().y};
    const Vec2 hand{std::sin(2 * Pi * share), std::cos(2 * Pi * share)};
    whole.push_back(top);
    Polygon slice{center, top};
    for (const Vec2 next : whole) {
        const float before = Cross(slice.back() - center, hand), after = Cross(next - center, hand);
        if (before < 0 && after >= 0) {
            slice.push_back(Lerp(slice.back(), next, InverseLerp(before, after, 0)));
            break;
        }
        slice.push_back(next);
    }
    return slice;
}

Polygon OutlineOf(const Shape& shape, float pixelsPerUnit) {
    const Rect bounds = shape.bounds;
    const float radius = std::min({shape.cornerRadius, bounds.width / 2, bounds.height / 2});
    Polygon polygon = RoundedRectangle(bounds, radius, pixelsPerUnit);
    if (shape.fill < 1) {
        const Vec2 limit = bounds.Min() + bounds.Size() * shape.fill;
        switch (shape.fillMode) {
        case FillMode::Horizontal: polygon = CutOff(polygon, &Vec2::x, limit.x); break;
        case FillMode::Vertical: polygon = CutOff(polygon, &Vec2::y, limit.y); break;
        case FillMode::Radial: polygon = Slice(polygon, bounds, shape.fill); break;
        }
    }
    // An edge of no length has no direction to be smoothed in.
    const auto coincide = [](Vec2 a, Vec2 b) { return (a - b).LengthSquared() < 1e-3f; };
    polygon.erase(std::unique(polygon.begin(), polygon.end(), coincide), polygon.end());
    if (polygon.size() > 1 && coincide(polygon.front(), polygon.back()))
        polygon.pop_back();
    return polygon;
}

/// How far a point moves when both of its edges move outward by one.
Vec2 Outward(Vec2 before, Vec2 point, Vec2 after) {
    const auto normal = [](Vec2 edge) { return Vec2{-edge.y, edge.x} / edge.Length(); };
    const Vec2 mean = (normal(point - before) + normal(after - point)) / 2;
    constexpr float SharpestCorner = 0.25f;
    return mean / std::max(mean.LengthSquared(), SharpestCorner);
}

using Corners = std::span<const QuadList::Corner>;

void FillAsFan(QuadList& list, const QuadList::Style& style, Corners corners) {
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        list.Add(style, {corners[0], corners[i], corners[i + 1], corners[i + 1]});
}

/// From the middle outward, in ever smaller pieces. A fan would cross the whole shape with slivers,
/// which a software rasteriser draws slowly.
void FillConvex(QuadList& list, const QuadList::Style& style, Corners corners) {
    if (corners.size() < 3)
        return;
    const std::size_t last = corners.size() - 1, third = (last + 1) / 3, twoThirds = last - last / 3;
    list.Add(style, {corners[0], corners[third], corners[twoThirds], corners[last]});
    FillConvex(list, style, corners.first(third + 1));
    FillConvex(list, style, corners.subspan(third, twoThirds - third + 1));
    FillConvex(list, style, corners.subspan(twoThirds));
}

}  // namespace

// Edges are smoothed by a rim one pixel wide that fades to nothing, which costs far less than a shader would.
void Brush::Draw(const Shape& shape) {
    const float scale = frame.Scale();
    if (shape.color.a <= 0 || shape.fill <= 0 ||
        !(shape.bounds.width > 0 && shape.bounds.height > 0 && scale > 0))
        return;
    const Polygon polygon = OutlineOf(shape, scale);
    const std::size_t count = polygon.size();
    if (count < 3)
        return;

    const auto corner = [&](Vec2 point, float opacity) {
        const Vec2 uv = (point - shape.bounds.Min()) / shape.bounds.Size();
        const Color color = shape.color * Lerp(shape.gradient.bottom, shape.gradient.top, uv.y) *
                            Lerp(shape.left, shape.right, uv.x) * Color::White.WithAlpha(opacity);
        return QuadList::Corner{frame.toScreen.Point({point.x, point.y, 0}), Pixel::From(color), uv};
    };
    const bool isUpright = frame.toScreen.x.y == 0;
    const bool needsRim = shape.cornerRadius > 0 || shape.fill < 1 || (!isUpright && !shape.texture);
    const float halfRim = needsRim ? 0.5f / scale : 0;

    std::vector<QuadList::Corner> inner, outer;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 outward = Outward(polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]);
        inner.push_back(corner(polygon[i] - outward * halfRim, alpha));
        outer.push_back(corner(polygon[i] + outward * halfRim, 0));
    }

    const QuadList::Style style{shape.texture ? QuadList::Shading::Textured : QuadList::Shading::Flat,
                                shape.texture};
    (shape.fillMode == FillMode::Radial ? FillAsFan : FillConvex)(list, style, inner);
    for (std::size_t i = 0; needsRim && i < count; ++i)
        list.Add(style, {inner[i], outer[i], outer[(i + 1) % count], inner[(i + 1) % count]});
}

void Brush::Draw(const TextLayout& text, Lettering lettering) {
    lettering.color.a *= alpha;
    lettering.offset += frame.bounds.Center();
    if (lettering.color.a > 0)
        lettering.AddTo(list, text, frame.toScreen);
}

}  // namespace Engine
