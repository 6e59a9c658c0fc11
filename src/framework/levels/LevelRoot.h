#pragma once

#include "framework/Prelude.h"

namespace DizidoZevod::LevelSystem {

/// Every level scene has one, on a root object.
class LevelRoot : public Component {
public:
    CallbackList<> onLoaded;

    void Load() { onLoaded.Invoke(); }
};

}  // namespace DizidoZevod::LevelSystem
