// The stored settings are all that the game remembers between runs: text keys that hold an integer, a float
// or a text. They are read from memory, and what a frame has changed goes to disk in one transaction at its
// end, so that a purchase is never half stored.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace Engine {

class Database;
class FolderLock;

class SettingsStore {
public:
    SettingsStore();
    ~SettingsStore();

    /// Takes the settings from `progress.db` in the folder, making both if need be, and keeps them there from
    /// now on. Until then they live in memory only. Throws a `UserError` if the folder is unusable or another
    /// game has it.
    void Open(const std::filesystem::path& folder);

    bool Has(std::string_view key) const { return values.contains(key); }

    /// A key that is absent, or holds another type, gives the fallback; but an integer reads as a float too.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    /// An infinity or a NaN is refused with an error in the log, and the key keeps what it held.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    /// The world's part, once a frame: stores what has changed. A failure is logged, and tried again shortly.
    void Commit();
    /// Waits until all that is committed is safely on the disk. For moments when a pause goes unseen.
    void Checkpoint();

    /// Where `Open` put a file that it could not read, before starting a new one.
    const std::optional<std::filesystem::path>& DamagedFile() const { return damagedFile; }
    /// The last attempt to store changes failed, so they are in memory only.
    bool IsFailingToSave() const { return isFailing; }

private:
    using Value = std::variant<int, float, std::string>;

    /// Lets a key be looked up without copying it.
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Load(const std::filesystem::path& file);
    void WriteChanges();

    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
    std::set<std::string, std::less<>> changedKeys;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
    std::optional<std::filesystem::path> damagedFile;
    bool isFailing = false;
    int framesUntilRetry = 0;
};

SettingsStore& Settings();

}  // namespace Engine
