#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Collider;
}

/// The physics layers of the run. Whatever is left on "Default", as floors and triggers are, meets
/// everything.
namespace GameAssets::Scripts::InGame::Layers {

inline constexpr std::string_view Balls = "Ball";
/// Rails and whatever else is solid and stands still.
inline constexpr std::string_view Wall = "Wall";
/// Stands proud of every wall, for the aim line alone: a ball turns before its centre reaches the wall.
inline constexpr std::string_view AimGuide = "AimGuide";
/// Ragdolls, broken chains and shards: they meet floors and walls, but neither balls nor each other.
inline constexpr std::string_view Debris = "Stickman";
/// A light body that only balls can knock: it passes through walls, floors and debris.
inline constexpr std::string_view Skittle = "Skittle";

/// Low enough for a ball to follow through the one that it hits, and to land without much of a hop.
inline constexpr float BallBounce = 0.5f;

/// Tells the world's physics which layers pass through each other.
void SetUpCollisions();
/// Fits the aim guide to balls of that size.
void SetUpAimGuide(float ballRadius);
/// Puts a collider on the wall layer, and makes it the true mirror that the aim line takes it for.
void MakeWall(Collider& collider);

}  // namespace GameAssets::Scripts::InGame::Layers
