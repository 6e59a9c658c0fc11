#include "run/Layers.h"

#include "engine/physics/Physics.h"

namespace GameAssets::Scripts::InGame::Layers {

void SetUpCollisions() {
    const Layer debris = Layer::Named(Debris);
    Physics().SetLayersMeet(debris, Layer::Named(Balls), false);
    Physics().SetLayersMeet(debris, debris, false);
    for (const Layer other : {Layer{}, Layer::Named(Wall), debris, Layer::Named(Skittle)})
        Physics().SetLayersMeet(Layer::Named(Skittle), other, false);
}

void MakeWall(Collider& collider) {
    collider.object.SetLayer(Layer::Named(Wall));
    collider.friction = 0;
    collider.bounce = 2 - BallBounce;  // A contact uses the mean, which this brings to 1.
}

}  // namespace GameAssets::Scripts::InGame::Layers
