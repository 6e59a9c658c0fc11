#pragma once

#include "engine/storage/Database.h"

#include <atomic>
#include <deque>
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
    ~UploadQueue();

    /// When the queue is full the oldest record makes room. Never throws: a record that the disk refuses
    /// waits in memory, with those that follow it, until `Tidy` can write it.
    void Push(std::string_view path, std::string_view record);
    std::optional<Batch> Oldest(std::string_view path);
    void Remove(const Batch& batch);

    /// Does the slow part of writing when it is due, so that `Push` never has to. For one thread only.
    void Tidy();

private:
    struct Entry {
        std::string path, json;
    };

    void Open(const std::filesystem::path& file);
    void CatchUp();

    /// These three need the mutex held.
    void Recount();
    /// Moves the first of `unwritten` to the disk, and gives whether the disk took it.
    bool WriteNext();
    void ReportOverflow();

    /// A connection of its own for `Tidy`, which waits for the disk and so must not hold the mutex.
    std::optional<Engine::Database> housekeeper;
    std::atomic<int> writesSinceCheckpoint = 0;

    std::mutex mutex;  ///< Guards the fields below.
    std::optional<Engine::Database> database;
    int capacity;
    std::int64_t count = 0;  ///< On the disk.
    std::deque<Entry> unwritten;
    bool isFailing = false;      ///< The last write failed, and the log has said so.
    bool isOverflowing = false;  ///< The log has said so, and nothing has been sent since.
};

}  // namespace Sdk
