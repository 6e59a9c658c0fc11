#pragma once

#include "framework/Prelude.h"

namespace CreativeTools {

/// Tells tools where the operator panel is. The game itself never looks.
class CreativeOpener : public Asset {
public:
    Ref<SceneObject> creativeCanvas;  ///< Absent while the game runs without the panel.
};

}  // namespace CreativeTools
