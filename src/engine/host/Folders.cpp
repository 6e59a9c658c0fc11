/*
 * Finds the running executable's folder through Linux's `/proc/self/exe` link, whatever the
 * working directory is.
 */
#include "engine/host/Folders.h"

namespace Engine::Folders {

std::filesystem::path Program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace Engine::Folders
