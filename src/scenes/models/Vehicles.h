// The models of the custom skins. Each stands in for a ball of radius 0.5 about its origin and drives along
// +z.
#pragma once

#include "framework/Prelude.h"

namespace Cascade {

/// Both return the part that spins about its own x axis. All of one `name` must have the same `paint`.
Transform& AddWheel(SceneObject& object, const std::string& name, Color paint);
Transform& AddCar(SceneObject& object, const std::string& name, Color paint);

}  // namespace Cascade
