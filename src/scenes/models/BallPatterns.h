// What is painted on the round balls. A pattern gives the colour in a direction from the ball's centre; its
// front looks along -z, at the player. Each has marks on every side, so that any roll shows, and both light
// and dark in it, so that it stands out on any road.
#pragma once

#include "framework/Prelude.h"

namespace Cascade::BallPatterns {

using Pattern = std::function<Color(Vec3 direction)>;

Pattern Stars(Color ground, Color star);
Pattern CandySwirl(Color flavour);
/// `number` is written with the digits 1 and 8 only; above 8 the ball is striped.
Pattern Billiard(Color color, int number);

Color BeachBall(Vec3 direction);
Color Football(Vec3 direction);
Color Basketball(Vec3 direction);
Color Watermelon(Vec3 direction);
Color Strawberry(Vec3 direction);
Color Citrus(Vec3 direction);
Color Panda(Vec3 direction);
Color Ladybird(Vec3 direction);
Color Bee(Vec3 direction);
Color Earth(Vec3 direction);
Color GasGiant(Vec3 direction);
Color Moon(Vec3 direction);
Color Magma(Vec3 direction);
Color MirrorBall(Vec3 direction);
Color Treasure(Vec3 direction);

}  // namespace Cascade::BallPatterns
