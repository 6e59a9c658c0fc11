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
    /// Bytes. The game's records take well under a kilobyte; a notification's texts could add a few.
    static constexpr std::size_t LargestRecord = 64 << 10;

    /// The oldest records for one path.
    struct Batch {
        std::string path;
        std::string json;  ///< An array.
        std::int64_t lastId = 0;
        int count = 0;  ///< Of records.
    };

    /// A damaged file is set aside. If there can be no file at all, the records wait in memory.
    explicit UploadQueue(const std::filesystem::path& file, int capacity = DefaultCapacity);
    ~UploadQueue();

    /// When the queue is full the oldest record makes room. Never throws: a record that the disk refuses
    /// waits in memory, with those that follow it, until `Tidy` can write it.
    void Push(std::string_view path, std::string_view record);
    /// At most `most` records. One that the game could not have written, as another program or a damaged disk
    /// might leave, is dropped with a warning: it is sent only if it is one JSON object, with no NUL, nested
    /// no deeper than a file may be, and of at most `LargestRecord` bytes.
    std::optional<Batch> Oldest(std::string_view path, int most = BatchSize);
    void Remove(const Batch& batch);
    /// Drops, with a warning each, the records for any other path, which would otherwise wait for ever.
    void KeepOnly(std::initializer_list<std::string_view> paths);

    /// Does the slow part of writing when it is due, so that `Push` never has to. For one thread only.
    void Tidy();

private:
    struct Entry {
        std::string path, json;
    };

    void Open(const std::filesystem::path& file);
    void CatchUp();

    /// These need the mutex held.
    void Recount();
    /// Deletes a row that can never be sent, and says why in the log.
    void Drop(std::int64_t id, std::string_view path, std::string_view why);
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
