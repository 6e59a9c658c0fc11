#pragma once

#include "run/Links.h"

namespace GameAssets::Scripts::InGame {

/// Far beyond what play can earn. A wild remote or stored value would otherwise ask for all the memory there
/// is.
inline constexpr int LargestBurst = 1000;

/// Lets `count` new balls into the run, one every `interval` seconds, each counted, heard and paid for.
/// `launch` takes ball number `index` from the pool and sets it going.
void Burst(const Object& owner, int count, float interval, const std::function<Ball&(int index)>& launch);

}  // namespace GameAssets::Scripts::InGame
