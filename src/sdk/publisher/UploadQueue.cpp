/*
 * Keeps records in an SQLite table until the host has taken them. `Push` adds a record to the list
 * `unwritten` and, if nothing waits ahead of it, moves it straight into the table; `CatchUp`
 * writes a backlog later. `Oldest` joins rows into a JSON array, and `Remove` deletes them once
 * they are dealt with. One mutex keeps pushes and uploads on different threads apart, while
 * checkpoints run on a second connection, outside that mutex.
 */
#include "sdk/publisher/UploadQueue.h"

#include "engine/core/Log.h"
#include "engine/core/UserError.h"
#include "engine/data/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Sdk {
namespace {

using namespace Engine;

constexpr int WritesPerCheckpoint = 100;
constexpr std::size_t LongestShownPath = 64;

/// Whether a row holds what the game itself writes, and so what an intake takes.
bool IsSendable(const Database::Value& row) {
    // The cheap checks come first, so that an oversized text is not parsed. JSON that is no
    // object, such as `[1]`, is refused too.
    const auto* json = std::get_if<std::string>(&row);
    if (!json || json->size() > UploadQueue::LargestRecord || json->find('\0') != std::string::npos)
        return false;
    try {
        return Json::Parse(*json, "record").IsObject();
    } catch (const UserError&) {
        return false;
    }
}

/// A path that another program may have written, fit for the log.
std::string Shown(const Database::Value& path) {
    const auto* text = std::get_if<std::string>(&path);
    if (!text)
        return "a path that is not text";
    std::string shown = text->substr(0, LongestShownPath);
    std::ranges::replace_if(
        shown, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
    return shown;
}

}  // namespace

UploadQueue::UploadQueue(const std::filesystem::path& file, int capacity) : capacity(capacity) {
    try {
        Database::OpenOrSetAside(file, [&] { Open(file); });
    } catch (const std::exception& error) {
        Log::Error(Format("The upload queue cannot be kept in {}: {}", file.string(), error.what()));
        // Uploads still work from memory, but what is left when the program ends is gone.
        Open(":memory:");
    }
}

UploadQueue::~UploadQueue() {
    // The last chance for records that an earlier failure left in memory.
    CatchUp();
    if (!unwritten.empty())
        Log::Error(Format("{} records could not be queued, and are lost", unwritten.size()));
}

void UploadQueue::Open(const std::filesystem::path& file) {
    Database opened(file);
    // By default SQLite checkpoints during a commit once the log has grown, which would stall the
    // caller of `Push`. `Tidy` does it instead.
    opened.Run("PRAGMA wal_autocheckpoint = 0");
    // AUTOINCREMENT never gives an id twice, so the order of ids is the order of age, and `Remove`
    // can delete up to an id without touching newer rows.
    opened.Run("CREATE TABLE IF NOT EXISTS records("
               "id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL, json TEXT NOT NULL)");
    opened.Run("CREATE INDEX IF NOT EXISTS records_by_path ON records(path)");
    housekeeper.emplace(file);
    // Handed over only once the table and both connections are ready, so that an error before this
    // leaves `database` as it was.
    database = std::move(opened);
    Recount();
}

void UploadQueue::Recount() {
    database->Run("SELECT count(*) FROM records", {},
                  [this](Database::Row row) { count = std::get<std::int64_t>(row[0]); });
}

void UploadQueue::Push(std::string_view path, std::string_view record) {
    const std::scoped_lock lock(mutex);
    unwritten.push_back({std::string(path), std::string(record)});
    // A backlog is left to `Tidy`, as writing it could take many frames.
    if (unwritten.size() == 1) {
        WriteNext();
    } else if (std::ssize(unwritten) > capacity) {
        // The list in memory has the same limit as the table, and it too gives up its oldest
        // record first.
        unwritten.pop_front();
        ReportOverflow();
    }
}

// The caller holds the mutex and has made sure that `unwritten` is not empty.
bool UploadQueue::WriteNext() {
    // With a capacity of 1000 and 1000 rows, the excess is 1 and the count stays at 1000. With
    // 1500 rows, left by a larger capacity, it is 501, and the count again ends at 1000. Below
    // capacity it is 0, and nothing is deleted.
    const std::int64_t excess = std::max<std::int64_t>(count + 1 - capacity, 0);
    try {
        // One transaction, so that old records are not given up for a new one that fails to go in.
        // The oldest go whatever their path.
        database->Transact([&] {
            database->Run("DELETE FROM records WHERE id IN (SELECT id FROM records ORDER BY id LIMIT ?)",
                          {excess});
            database->Run("INSERT INTO records(path, json) VALUES(?, ?)",
                          {unwritten.front().path, unwritten.front().json});
        });
    } catch (const DatabaseError& error) {
        // Logged once for a run of failures; the next write that succeeds arms it again.
        if (!std::exchange(isFailing, true))
            Log::Error(
                Format("The upload queue cannot be written ({}); records wait in memory", error.what()));
        return false;
    }
    // Removed only after the transaction, so that a failed record stays first in line.
    unwritten.pop_front();
    isFailing = false;
    count += 1 - excess;
    ++writesSinceCheckpoint;
    if (excess > 0)
        ReportOverflow();
    return true;
}

void UploadQueue::CatchUp() {
    for (bool hasWritten = true; hasWritten;) {
        // Locked anew for each record, so that a `Push` from the game can slip in between two
        // writes. The loop ends at the first failure, leaving the rest for later.
        const std::scoped_lock lock(mutex);
        hasWritten = !unwritten.empty() && WriteNext();
    }
}

void UploadQueue::ReportOverflow() {
    if (!std::exchange(isOverflowing, true))
        Log::Warning("The upload queue is full; its oldest records are being dropped");
}

std::optional<UploadQueue::Batch> UploadQueue::Oldest(std::string_view path, int most) {
    const std::scoped_lock lock(mutex);
    Batch batch{.path = std::string(path)};
    // A row that could never be sent would hold up every record behind it, or spoil the batch that carries
    // it.
    std::vector<std::int64_t> unsendable;
    // Reads again only if the rows it found were all unsendable. If `most` is 2 and the two oldest
    // are bad, both are dropped and the next pass reads the two behind them. A batch with some
    // good rows goes out smaller.
    do {
        unsendable.clear();
        database->Run("SELECT id, json FROM records WHERE path = ? ORDER BY id LIMIT ?",
                      {batch.path, std::int64_t{most}}, [&](Database::Row row) {
                          const std::int64_t id = std::get<std::int64_t>(row[0]);
                          if (!IsSendable(row[1])) {
                              unsendable.push_back(id);
                              return;
                          }
                          batch.lastId = id;
                          batch.json += (batch.json.empty() ? "[" : ",") + std::get<std::string>(row[1]);
                          ++batch.count;
                      });
        // Deleted after the query has ended, so that the table does not change while it is being
        // read.
        for (const std::int64_t id : unsendable)
            Drop(id, path, "is not a record that the game writes");
        if (!unsendable.empty())
            Recount();
    } while (!unsendable.empty() && batch.json.empty());
    if (batch.json.empty())
        return std::nullopt;
    batch.json += ']';
    return batch;
}

void UploadQueue::Drop(std::int64_t id, std::string_view path, std::string_view why) {
    database->Run("DELETE FROM records WHERE id = ?", {id});
    Log::Warning(Format("Record {} for {} in the upload queue {}; it is dropped", id, path, why));
}

void UploadQueue::Remove(const Batch& batch) {
    const std::scoped_lock lock(mutex);
    // Rows of this path up to `lastId` were either in the batch or already dropped. An overflow
    // may have deleted some of them meanwhile, so the rows are counted afresh instead of
    // subtracting `batch.count`.
    database->Run("DELETE FROM records WHERE path = ? AND id <= ?", {batch.path, batch.lastId});
    Recount();
    ++writesSinceCheckpoint;
    isOverflowing = false;
}

void UploadQueue::KeepOnly(std::initializer_list<std::string_view> paths) {
    const std::scoped_lock lock(mutex);
    // The paths travel as one JSON array, which `json_each` unfolds into rows, so one parameter
    // serves any number of them.
    const std::string kept = nlohmann::json(std::vector<std::string>(paths.begin(), paths.end())).dump();
    try {
        std::vector<std::pair<std::int64_t, std::string>> strays;
        database->Run(
            "SELECT id, path FROM records WHERE path NOT IN (SELECT value FROM json_each(?))", {kept},
            [&](Database::Row row) { strays.emplace_back(std::get<std::int64_t>(row[0]), Shown(row[1])); });
        for (const auto& [id, path] : strays)
            Drop(id, path, "is for a path that is never sent");
        if (!strays.empty())
            Recount();
    } catch (const DatabaseError& error) {
        Log::Error(Format("The upload queue could not be tidied: {}", error.what()));
    }
}

void UploadQueue::Tidy() {
    CatchUp();
    if (writesSinceCheckpoint < WritesPerCheckpoint)
        return;
    // Reset before the attempt, so that a failed checkpoint is not repeated until another 100
    // writes have been made.
    writesSinceCheckpoint = 0;
    try {
        // A passive checkpoint does not wait for other connections; it copies what it can and
        // leaves the rest of the log for a later one.
        housekeeper->Run("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const DatabaseError& error) {
        Log::Error(Format("The upload queue could not be tidied: {}", error.what()));
    }
}

}  // namespace Sdk
