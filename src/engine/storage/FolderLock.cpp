/*
 * Keeps two games out of one data folder by an exclusive lock on the folder itself. The descriptor
 * stays open as long as the object lives, and closing it gives up the lock.
 */
#include "engine/storage/FolderLock.h"

#include "engine/core/Format.h"
#include "engine/core/UserError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {
namespace {

int OpenFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, which
        // would hold the lock after the game has ended.
        if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0)
            return descriptor;
        error.assign(errno, std::generic_category());
    }
    throw UserError(Format("Cannot use the data folder {} ({}). Choose another with --data-dir.",
                           folder.string(), error.message()));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor(OpenFolder(folder)) {
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(descriptor);
        throw UserError(
            Format("Another game is already using {}. Close it, or choose another folder with --data-dir.",
                   folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace Engine
