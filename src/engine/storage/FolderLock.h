#pragma once

#include <filesystem>

namespace Engine {

/// Claims a data folder for this game. The system lets go of it however the program ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws a `UserError` if that fails, or another game has it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

}  // namespace Engine
