#include "run/Layers.h"

#include "engine/physics/Physics.h"
#include "run/aiming/IndicatorHandler.h"

namespace GameAssets::Scripts::InGame::Layers {

void SetUpCollisions() {
    const Layer debris = Layer::Named(Debris);
    Physics().SetLayersMeet(debris, Layer::Named(Balls), false);
    Physics().SetLayersMeet(debris, debris, false);
    for (const Layer other : {Layer{}, Layer::Named(Wall), debris, Layer::Named(Skittle)})
        Physics().SetLayersMeet(Layer::Named(Skittle), other, false);
}

void SetUpAimGuide(float ballRadius) {
    // The line's sweep touches early by its own radius and turns late by as much. Meeting it halfway puts the
    // line that leaves the wall on the ball's own track.
    const float thickness = std::max(0.0f, ballRadius - IndicatorHandler::CastRadius / 2);
    Physics().SetSweepShell({Layer::Named(AimGuide), Layer::Named(Wall), thickness});
}

void MakeWall(Collider& collider) {
    collider.object.SetLayer(Layer::Named(Wall));
    collider.friction = 0;
    collider.bounce = 2 - BallBounce;  // A contact uses the mean, which this brings to 1.
}

}  // namespace GameAssets::Scripts::InGame::Layers
