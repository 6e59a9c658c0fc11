// The shape of a level's road, in the terms of its file. Distances here are measured on the ground plan, so
// hills and drops never move what is placed after them. The run's road path, which is made from this,
// measures along the slope.
#pragma once

#include "framework/Prelude.h"

#include <optional>

namespace Cascade {

/// Where the player's ball starts. Every road runs level from the origin along +z to past this point.
inline constexpr float StartDistance = 10;

struct RoadSpot {
    float distance = 0;
    float offset = 0;  ///< To the right of the centre line.
};

/// From one distance along the road to a greater one.
struct RoadSpan {
    float from = 0, to = 0;

    float Length() const { return to - from; }
    float Middle() const { return (from + to) / 2; }
    bool Contains(float distance) const { return distance >= from && distance <= to; }
    bool Overlaps(RoadSpan other) const { return from < other.to && other.from < to; }
};

struct Stretch {
    float length = 0;
    float turn = 0;   ///< Degrees to the right, spread evenly.
    float rise = 0;   ///< Gained by its end.
    float width = 0;  ///< Between the rails, reached by its end.
};

enum class RoadPart {
    Deck,   ///< The surface that is seen.
    Floor,  ///< What free balls and debris land on.
    Rails,  ///< The sides that are seen.
    Walls   ///< What keeps balls between the rails; it reaches far above them.
};

class RoadLayout {
public:
    /// There must be at least one.
    explicit RoadLayout(const std::vector<Stretch>& stretches);

    /// Lowers the road evenly over `span`, and with it all that follows. A short span makes a cliff.
    void Drop(RoadSpan span, float height);
    void Omit(RoadSpan span, std::initializer_list<RoadPart> parts);
    /// Leaves out every part.
    void Cut(RoadSpan span);

    float Length() const { return joints.back().distance; }
    /// On the deck. Beyond either end the road goes straight on.
    Vec3 PointAt(RoadSpot spot) const;
    float HeightAt(float distance) const;
    float WidthAt(float distance) const;
    /// Degrees to the right of +z.
    float HeadingAt(float distance) const;
    /// Along the road, and upright whatever its slope.
    Quat FacingAt(float distance) const { return Quat::Yaw(HeadingAt(distance)); }
    /// Along the road and tilted with it, for what lies flat on the deck.
    Quat RotationAt(float distance) const;

    bool Has(RoadPart part, float distance) const;
    /// The parts of `within` that have `part`, in order.
    std::vector<RoadSpan> SpansWith(RoadPart part, RoadSpan within) const;
    /// Distances from one end of `span` to the other between which the road is as good as straight: at most
    /// `step` apart where it bends, and far apart where it does not.
    std::vector<float> Stations(RoadSpan span, float step) const;

private:
    /// The road where one stretch meets the next.
    struct Joint {
        float distance;
        Vec3 point;  ///< Before any drop.
        float heading;
        float width;
        float slope = 0;
    };

    struct Between {
        const Joint &from, &to;
        float fraction;
    };

    struct Fall {
        RoadSpan span;
        float height;
    };

    struct Omission {
        RoadSpan span;
        RoadPart part;
    };

    Between Locate(float distance) const;
    bool IsStraightAt(float distance) const;

    std::vector<Joint> joints;
    std::vector<Fall> drops;
    std::vector<Omission> omissions;
};

}  // namespace Cascade
