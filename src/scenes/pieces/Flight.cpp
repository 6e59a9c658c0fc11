/*
 * Reads an arc from the level and turns it into the points and pace of a ride. The constructor
 * checks the pace and claims the road. SetUp then copies the result into an ArcRide, while
 * HeightAt gives the arc's height to code that builds along it.
 */
#include "scenes/pieces/Flight.h"

#include "scenes/SharedAssets.h"

namespace Cascade {
namespace {

constexpr float Pace = 15;  ///< Units per second over the ground, unless the level says otherwise.

}  // namespace

Flight::Flight(PiecePlan& plan, float defaultHeight)
    : site(plan, {plan.spot.distance, plan.spot.distance + plan.Between("length", 18, 40, 22)}),
      height(plan.Between("height", 1, 8, defaultHeight)),
      speed(plan.Positive("speed", Pace / site.Length())),
      curve(plan.entry.Get("curve", Curve::Constant(1))) {
    constexpr float SlowestPace = 2;
    // The default curve has one valid key, so without a "curve" entry only the speed can be at
    // fault.
    const std::string_view culprit = plan.entry.Has("curve") ? "curve" : "speed";
    plan.entry.Require(!curve.keys.empty(), culprit, "must have a key");
    for (const Curve::Key key : curve.keys) {
        const float pace = speed * key.value * site.Length();
        plan.entry.Require(
            pace >= SlowestPace && pace < ArcRide::MaxSpeed, culprit,
            Format("moves the balls at {:.3g} units a second, which must be from {} to below {}", pace,
                   SlowestPace, ArcRide::MaxSpeed));
    }
    plan.CarryOnce(site.span);
}

float Flight::HeightAt(float z) const {
    const float t = z / site.Length();
    return 4 * height * t * (1 - t);
}

void Flight::SetUp(ArcRide& ride, float lift) const {
    const Vec3 start{0, RestingHeight - lift, 0};
    ride.startPoint = ride.object.AddChild("Start", start).transform;
    // A quadratic Bezier curve with its middle point at 2 * height peaks at height, just as
    // HeightAt does halfway along.
    ride.vertexPoint =
        ride.object.AddChild("Vertex", start + Vec3{0, 2 * height, site.Length() / 2}).transform;
    ride.endPoint = ride.object.AddChild("End", start + Vec3::Forward * site.Length()).transform;
    ride.speed = speed;
    ride.curve = curve;
    ride.onCloneRaised = Shared().onCloneRaised;
}

}  // namespace Cascade
