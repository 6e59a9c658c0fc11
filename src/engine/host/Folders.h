#pragma once

#include <filesystem>

namespace Engine::Folders {

/// Where the running program lies. The build puts `content` and `sprites` there.
std::filesystem::path Program();

}  // namespace Engine::Folders
