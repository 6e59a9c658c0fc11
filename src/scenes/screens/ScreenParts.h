#pragma once

#include "framework/Prelude.h"

namespace Cascade {

/// What the screen flow needs of a screen. The component stays active, to hear its signals, while the content
/// comes and goes.
template <class Panel>
struct ScreenParts {
    Panel& panel;
    SceneObject& content;
};

}  // namespace Cascade
