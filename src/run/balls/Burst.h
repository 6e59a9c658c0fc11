#pragma once

#include "run/Links.h"

namespace GameAssets::Scripts::InGame {

/// Lets `count` new balls into the run, one every `interval` seconds, each counted, heard and paid for.
/// `launch` takes ball number `index` from the pool and sets it going.
void Burst(const Object& owner, int count, float interval, const std::function<Ball&(int index)>& launch);

}  // namespace GameAssets::Scripts::InGame
