#pragma once

#include "engine/math/Curve.h"
#include "engine/render/AuthoringMarks.h"
#include "run/pieces/Ride.h"

namespace GameAssets::Scripts::InGame {

/// A ride down a helix that winds anticlockwise, seen from above. The helix goes where the piece goes, but
/// does not turn with it.
class HelixRide : public Ride, public AuthoringMarks {
public:
    float power = 1;     ///< How hard a ball is drawn toward its point of the helix.
    int quality = 2500;  ///< The helix's parameter runs from 0 to this. Above 0.
    float radius = 16;
    float repeat = 2;                        ///< Full turns. Above 0.
    float length = 40;                       ///< How far it descends.
    Curve radiusCurve = Curve::Constant(1);  ///< Scales the radius, over the progress.
    Vec3 positionOffset;                     ///< Of the top of its axis.
    float offset = 0.75f;  ///< Where it starts, as a share of a turn: 0.75 is on the +x side, heading for +z.
    float percent = 0;     ///< Where the preview's marker stands.

    /// Relative to the piece's position, for a parameter from 0 to `quality`.
    Vec3 GetSpiralPointByIndex(float value) const;
    /// The parameter for a progress.
    float GetSpiralLerp(float value) const;
    /// In world space.
    Vec3 PointAt(float progress) const;

    /// Samples the helix for the preview.
    void ReUpdate();
    void DrawMarks(MarkPen& pen) override;

protected:
    /// Advances each free ball and gives `steer` the pull on it, then lets `isDone` take it off the list.
    template <class Steer, class IsDone>
    void DriveBalls(Steer steer, IsDone isDone) {
        balls.RemoveIf([&](Ball& ball) {
            if (ball.IsFree() && percents[ball] <= 1)
                steer(ball.Body(), Advance(ball));
            return isDone(ball);
        });
        if (balls.IsEmpty())
            StopDrive();
    }

private:
    Vec3 Advance(Ball& ball);

    std::vector<Vec3> points;
    Vec3 targetPoint;
};

}  // namespace GameAssets::Scripts::InGame
