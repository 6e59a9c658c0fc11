#pragma once

#include "engine/math/Curve.h"
#include "run/pieces/Ride.h"
#include "run/pieces/TakeOver.h"

namespace GameAssets::Scripts::InGame {

/// A flight along an arc, which takes over the run. Each ball is held at the height of its point of the arc
/// and drawn toward that point. Half a second after the first has landed, all are put back on the road.
class ArcRide : public Ride {
public:
    static constexpr float MaxSpeed = 20;  ///< Of a ball in flight: an arc that needs more leaves it behind.

    Curve curve = Curve::Constant(1);  ///< Scales `speed`, over the progress. Above 0.
    Ref<Transform> startPoint, endPoint;
    Ref<Transform> vertexPoint;  ///< The arc bends toward it, and rises half as high.
    Ref<VoidGameEvent> onCloneRaised;

    /// `t` is not clamped.
    static Vec3 QuadraticBezierPoint(Vec3 start, Vec3 end, Vec3 vertex, float t);

protected:
    /// `lift` is how far above the arc the balls fly.
    explicit ArcRide(float lift) : lift(lift) {}

    void OnTriggerBall(Ball& ball, const HapticFeedback* haptics);

    /// The impulse for a ball that is `gap` short of its point.
    virtual Vec3 Pull(Vec3 gap, float /*progress*/) const { return gap; }
    virtual void OnHandBack() = 0;

private:
    void Drive() override;
    Vec3 PointAt(float progress) const;
    void Fly(Ball& ball);
    void CheckMovementComplete(Ball& ball);
    void HandBack();

    const float lift;
    TakeOver takeOver;
    bool isHandedBack = false;
};

}  // namespace GameAssets::Scripts::InGame
