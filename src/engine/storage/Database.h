#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine {

class DatabaseError : public std::runtime_error {
public:
    enum class Cause {
        Damaged,  ///< The file is no database, or not a sound one.
        Other     ///< A full disk, a file that may not be written, a mistake in the statement.
    };

    DatabaseError(Cause cause, const std::string& message) : runtime_error(message), cause(cause) {}

    const Cause cause;
};

/// One SQLite file, for one thread at a time. Every failure is a `DatabaseError`.
class Database {
public:
    /// Null, integer, real or text. A blob reads as null.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::span<const Value>;

    /// Opens the file, or creates it. A damaged one throws, and is left as it was found. Commits go to a
    /// write-ahead log without waiting for the disk: a power cut may undo the last ones, but never part of
    /// one.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement, with `parameters` in place of its question marks.
    void Run(const char* sql, std::initializer_list<Value> parameters = {},
             const std::function<void(Row)>& onRow = {});
    /// Stores all that `work` writes or, if anything throws, none of it.
    void Transact(const std::function<void()>& work);

    /// Moves the log into the file and waits for the disk, which can take longer than a frame.
    void Checkpoint();

    /// Calls `open`. If that finds `file` damaged, the file gets a name that is not taken, which is given
    /// back, and `open` is called again to start a new one. It must leave nothing open when it throws.
    static std::optional<std::filesystem::path> OpenOrSetAside(const std::filesystem::path& file,
                                                               const std::function<void()>& open);

private:
    /// Reads the whole file, and throws if it is damaged.
    void Verify();
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Engine
