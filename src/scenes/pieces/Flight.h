#pragma once

#include "run/pieces/ArcRide.h"
#include "scenes/pieces/SetPieceKit.h"

namespace Cascade {

/// What the fan zone and the ramp have in common: an arc from the piece's start to its end.
struct Flight {
    /// Reads "length", "height", "speed" and "curve", and claims the road.
    Flight(PiecePlan& plan, float defaultHeight);

    /// Of the underside of a ball in flight, `z` from the start.
    float HeightAt(float z) const;
    /// `lift` is how far above its arc the ride holds its balls.
    void SetUp(ArcRide& ride, float lift) const;

    Site site;
    float height;
    float speed;
    Curve curve;
};

}  // namespace Cascade
