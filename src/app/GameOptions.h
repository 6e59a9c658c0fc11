#pragma once

#include "framework/Prelude.h"
#include "sdk/Deployment.h"

#include <filesystem>
#include <optional>

namespace Cascade {

/// How one run of the program is set up.
struct GameOptions {
    std::filesystem::path dataFolder;     ///< Progress and waiting records. Empty for the program's default.
    std::filesystem::path contentFolder;  ///< Empty for the content that the program was built with.
    Sdk::Deployment deployment;
    std::optional<Vec2> size;  ///< Of the screen, in pixels.
    bool creative = false;     ///< With the operator panel.
};

}  // namespace Cascade
