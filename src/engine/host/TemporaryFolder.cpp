/*
 * Makes a uniquely named folder under the system's temporary path and removes it again on
 * destruction.
 */
#include "engine/host/TemporaryFolder.h"

#include "engine/core/Format.h"
#include "engine/core/UserError.h"

#include <cstdlib>

namespace Engine {
namespace {

std::filesystem::path MakeFolder() {
    // A string of its own, because mkdtemp writes the final name over the X's.
    std::string pattern = std::filesystem::temp_directory_path() / "cascade-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw UserError(Format("cannot make the folder {}: set TMPDIR to one that can be written", pattern));
    return pattern;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Engine
