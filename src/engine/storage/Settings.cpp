#include "engine/storage/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/UserError.h"
#include "engine/core/World.h"
#include "engine/storage/Database.h"
#include "engine/storage/FolderLock.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Engine {
namespace {

constexpr int FramesBetweenRetries = 60;

bool FitsFloat(double value) {
    return std::abs(value) <= std::numeric_limits<float>::max();
}

struct ToColumn {
    Database::Value operator()(int value) const { return std::int64_t{value}; }
    Database::Value operator()(float value) const { return double{value}; }
    Database::Value operator()(const std::string& value) const { return value; }
};

/// What a column declared with this type, in capitals, holds by preference, by SQLite's rules.
std::string_view Affinity(const std::string& type) {
    const auto has = [&type](std::string_view part) { return type.find(part) != type.npos; };
    if (has("INT"))
        return "INTEGER";
    if (has("CHAR") || has("CLOB") || has("TEXT"))
        return "TEXT";
    if (has("BLOB") || type.empty())
        return "BLOB";
    if (has("REAL") || has("FLOA") || has("DOUB"))
        return "REAL";
    return "NUMERIC";
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
    framesUntilRetry = 0;
    Commit();
    if (isFailing)
        Log::Error("The latest progress could not be saved, and is lost.");
}

void SettingsStore::Open(const std::filesystem::path& folder) {
    auto claim = std::make_unique<FolderLock>(folder);
    const std::filesystem::path file = folder / "progress.db";
    try {
        damagedFile = Database::OpenOrSetAside(file, [&] { Load(file); });
    } catch (const std::runtime_error& error) {
        throw UserError(
            Format("Cannot keep progress in {} ({}). Check that it can be written, or choose another "
                   "folder with --data-dir.",
                   file.string(), error.what()));
    }
    lock = std::move(claim);
}

void SettingsStore::Load(const std::filesystem::path& file) {
    auto opened = std::make_unique<Database>(file);
    // Checkpoints belong between levels; this limit, in pages, only bounds the log of an endless one.
    opened->Run("PRAGMA wal_autocheckpoint = 20000");
    opened->Run("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    // In a table of any other shape each commit could add a row while a start reads the oldest, and every
    // session's progress would be lost without a word. What counts is what SQLite makes of it, not how it
    // was spelled: names in any case, and of a type only the affinity.
    std::string shape;
    opened->Run("SELECT lower(name), upper(type), pk FROM pragma_table_info('settings') ORDER BY lower(name)",
                {}, [&](Database::Row column) {
                    shape +=
                        Format("{}:{}:{} ", std::get<std::string>(column[0]),
                               Affinity(std::get<std::string>(column[1])), std::get<std::int64_t>(column[2]));
                });
    if (shape != "key:TEXT:1 value:BLOB:0 ")
        throw DatabaseError(DatabaseError::Cause::Damaged, "its settings table is not the game's own");
    // A write shows now, and not at the first purchase, whether the file allows one.
    opened->Run("PRAGMA user_version = 1");

    opened->Run("SELECT key, value FROM settings WHERE typeof(key) = 'text'", {}, [this](Database::Row row) {
        const auto& key = std::get<std::string>(row[0]);
        if (const auto* integer = std::get_if<std::int64_t>(&row[1]))
            values.emplace(key, SaturateToInt(static_cast<double>(*integer)));
        else if (const auto* real = std::get_if<double>(&row[1]); real && FitsFloat(*real))
            values.emplace(key, static_cast<float>(*real));
        else if (const auto* text = std::get_if<std::string>(&row[1]))
            values.emplace(key, *text);
    });
    database = std::move(opened);
}

template <class T>
const T* SettingsStore::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    if (const float* value = Find<float>(key))
        return *value;
    const int* whole = Find<int>(key);
    return whole ? static_cast<float>(*whole) : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    // The file would keep it, but no start would read it back, and the key would be lost.
    if (!std::isfinite(value)) {
        Log::Error(Format("{} is not stored: {} is no finite number.", key, value));
        return;
    }
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void SettingsStore::Set(std::string_view key, Value value) {
    if (const auto entry = values.find(key); entry == values.end())
        values.emplace(key, std::move(value));
    else if (entry->second != value)
        entry->second = std::move(value);
    else
        return;

    if (!changedKeys.contains(key))
        changedKeys.emplace(key);
}

void SettingsStore::Commit() {
    if (!database || changedKeys.empty() || (isFailing && --framesUntilRetry > 0))
        return;
    try {
        database->Transact([this] { WriteChanges(); });
        changedKeys.clear();
        if (std::exchange(isFailing, false))
            Log::Info("Progress is being saved again.");
    } catch (const DatabaseError& error) {
        framesUntilRetry = FramesBetweenRetries;
        if (!std::exchange(isFailing, true))
            Log::Error(Format("Cannot save progress ({}). The game will keep trying.", error.what()));
    }
}

void SettingsStore::WriteChanges() {
    for (const std::string& key : changedKeys)
        database->Run(
            "INSERT INTO settings(key, value) VALUES (?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
            {key, std::visit(ToColumn{}, values.at(key))});
}

void SettingsStore::Checkpoint() {
    try {
        if (database)
            database->Checkpoint();
    } catch (const DatabaseError& error) {
        // Nothing is lost: what was committed stays in the log.
        Log::Warning(Format("Cannot tidy the progress file ({}).", error.what()));
    }
}

SettingsStore& Settings() {
    return World::Local<SettingsStore>();
}

}  // namespace Engine
