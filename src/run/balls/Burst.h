#pragma once

#include "run/Links.h"

namespace GameAssets::Scripts::InGame {

/// Far beyond what play can earn. A wild remote or stored value would otherwise ask for all the memory there
/// is.
inline constexpr int LargestBurst = 1000;

/// Lets `count` new balls into the run, one every `interval` seconds, each counted, heard and paid for.
/// `launch` takes ball number `index` from the pool and sets it going.
void Burst(const Object& owner, int count, float interval, const std::function<Ball&(int index)>& launch);

/// How far to turn the launch of ball number `index`, so that any number of them fan out evenly. Balls that
/// set off from one point in one direction would travel on as a lump.
Quat BurstSwing(int index);

}  // namespace GameAssets::Scripts::InGame
