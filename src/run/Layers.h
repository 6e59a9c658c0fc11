#pragma once

#include "framework/Prelude.h"

/// The physics layers of the run, by name. Whatever is left on "Default" touches everything, which is right
/// for triggers: they hear balls on the road and free ones alike.
namespace GameAssets::Scripts::InGame::Layers {

/// A ball held at the road's height. It needs no floor, and a crowd is twice as fast without one.
inline constexpr std::string_view RoadBall = "Ball";
/// A released ball, which falls and lands.
inline constexpr std::string_view FreeBall = "FreeBall";
/// What free balls and debris land on.
inline constexpr std::string_view Floor = "Floor";
/// Rails and whatever else is solid and stands still. The aim line bounces off these.
inline constexpr std::string_view Wall = "Wall";
/// Ragdolls, broken chains and shards: they meet floors and walls, but neither balls nor each other.
inline constexpr std::string_view Debris = "Stickman";

/// Tells the world's physics which of these pass through each other.
void SetUpCollisions();

}  // namespace GameAssets::Scripts::InGame::Layers
