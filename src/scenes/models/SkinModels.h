#pragma once

#include "framework/Prelude.h"

namespace Cascade {

/// The ball template that content/skins.json calls `name`; empty for a name that none has.
Template BallTemplate(std::string_view name);

/// Only that template's looks, at a diameter of 1, for what resembles a ball without being one. Returns the
/// part that turns about x as it rolls. Throws for an unknown name.
Transform& AddBallLook(SceneObject& object, std::string_view name);

}  // namespace Cascade
