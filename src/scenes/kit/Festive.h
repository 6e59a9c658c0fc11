// What makes a reward feel like one. It all starts over whenever its parent is switched on, and takes no
// touches.
#pragma once

#include "scenes/kit/Kit.h"

namespace Cascade::Kit {

/// Paper that flutters down all over the parent, without end.
void ConfettiRain(Parent parent);
/// Paper that is thrown up once from the parent's middle, and falls away.
void ConfettiBurst(Parent parent);
/// Glints that come and go on a ring about the parent's middle.
void Twinkles(Parent parent, float radius);

}  // namespace Cascade::Kit
