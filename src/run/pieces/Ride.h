#pragma once

#include "run/Links.h"
#include "run/balls/BallList.h"

namespace GameAssets::Scripts::InGame {

/// A set piece that moves each of its balls along a curve, from a progress of 0 to 1.
class Ride : public Component {
public:
    float speed = 5;  ///< Progress per second.

protected:
    /// Releases and lists a ball that is not listed yet.
    void Board(Ball& ball);
    void StopDrive() { disposable.Dispose(); }
    /// The progress of the ball that is farthest on.
    float LeadPercent() const;

    /// Every physics step, from the one after a ball boards an empty ride.
    virtual void Drive() = 0;

    BallList balls;
    PerBall<float> percents;

private:
    void OnUpdate();

    Subscription disposable;
};

}  // namespace GameAssets::Scripts::InGame
