#pragma once

#include "engine/storage/Database.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace Sdk {

/// The records that wait for the host, kept on disk so that they outlast a crash. Any thread may use it.
class UploadQueue {
public:
    static constexpr int DefaultCapacity = 10'000;  ///< Records: some five hundred levels of play.
    static constexpr int BatchSize = 100;

    /// The oldest records for one path.
    struct Batch {
        std::string path;
        std::string json;  ///< An array.
        std::int64_t lastId = 0;
    };

    /// A damaged file is set aside. If there can be no file at all, the records wait in memory.
    explicit UploadQueue(const std::filesystem::path& file, int capacity = DefaultCapacity);

    /// When the queue is full the oldest record makes room. Trouble with the disk is logged, not thrown: no
    /// report is worth the move of the game that makes it.
    void Push(std::string_view path, std::string_view record);
    std::optional<Batch> Oldest(std::string_view path);
    void Remove(const Batch& batch);

    /// Does the slow part of writing when it is due, so that `Push` never has to. For one thread only.
    void Tidy();

private:
    void Open(const std::filesystem::path& file);
    void Recount();

    /// A connection of its own for `Tidy`, which waits for the disk and so must not hold the mutex.
    std::optional<Engine::Database> housekeeper;
    std::atomic<int> writesSinceCheckpoint = 0;

    std::mutex mutex;  ///< Guards the fields below.
    std::optional<Engine::Database> database;
    int capacity;
    std::int64_t count = 0;
    bool isOverflowing = false;  ///< The log has said so, and nothing has been sent since.
};

}  // namespace Sdk
