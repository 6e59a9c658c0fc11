#pragma once

#include "engine/render/MeshBuilder.h"

/// The models that stand for a screen. Each fits a cube 2 across about its origin, and faces -z.
namespace Cascade::Emblems {

Engine::MeshBuilder MarketStall();
Engine::MeshBuilder WingedHeart();
Engine::MeshBuilder Trophy();

}  // namespace Cascade::Emblems
