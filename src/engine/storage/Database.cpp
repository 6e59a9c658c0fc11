/*
 * Wraps one SQLite connection. Run prepares, binds, steps and finalizes a statement, and Check
 * turns result codes into exceptions that tell damage from other failures. The constructor
 * verifies a file before it changes the journal mode, and OpenOrSetAside replaces a file only when
 * the cause is damage.
 */
#include "engine/storage/Database.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <vector>

namespace Engine {
namespace {

/// The value must outlive the statement.
int Bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, position, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, position, *real);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    return sqlite3_bind_null(statement, position);
}

Database::Value Column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        // The text is fetched before its length, because fetching may convert the value and change
        // its size. The length keeps text with zero bytes inside whole.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, sqlite3_column_bytes(statement, column));
    }
    default: return {};
    }
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    // For a file game.db this tries game.db.damaged, then game.db.damaged-2, and so on. The log
    // becomes game.db.damaged-wal, the name under which SQLite looks for it beside the renamed
    // file.
    std::string aside = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = Format("{}.damaged-{}", file.string(), number);

    // The file goes last, so that a new one never meets the old one's log.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""})
        if (std::filesystem::exists(file.string() + suffix))
            std::filesystem::rename(file.string() + suffix, aside + suffix);
    return aside;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails. Owning it before the check gets it
    // closed, and lets Check read the message from it.
    connection.reset(opened);
    Check(result);
    // Reading on would leave log files as read-only as this one, which would keep it shut once it is mended.
    if (sqlite3_db_readonly(opened, "main"))
        throw DatabaseError(DatabaseError::Cause::Other, "the file is read-only");

    // Closing folds the log into the file, which must not happen to one that turns out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Verify();
    // If Verify throws, this is not reached, and the connection closes with folding still switched
    // off.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

void Database::Run(const char* sql, std::initializer_list<Value> parameters,
                   const std::function<void(Row)>& onRow) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
    // Finalized on every way out, also when binding or onRow throws; an open statement would keep
    // sqlite3_close from closing the connection.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    // SQLite counts parameters from 1, hence the increment before use.
    int position = 0;
    for (const Value& parameter : parameters)
        Check(Bind(prepared, ++position, parameter));

    // One buffer serves all rows, so onRow must copy whatever it wants to keep.
    std::vector<Value> row(sqlite3_column_count(prepared));
    int result;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        for (std::size_t column = 0; column < row.size(); ++column)
            row[column] = Column(prepared, static_cast<int>(column));
        if (onRow)
            onRow(row);
    }
    // The loop also ends on an error, so onRow may have seen some rows before this throws.
    Check(result);
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at once, so a conflict with another writer shows before the work runs.
    // It stands outside the try because a failed start leaves nothing to roll back.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, and then this one fails harmlessly.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Verify() {
    // A sound file gives the single row "ok"; the 1 stops the search at the first problem.
    Run("PRAGMA integrity_check(1)", {}, [](Row verdict) {
        if (verdict[0] != Value("ok"))
            throw DatabaseError(DatabaseError::Cause::Damaged, "the file fails its integrity check");
    });
}

void Database::Checkpoint() {
    Run("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::optional<std::filesystem::path> Database::OpenOrSetAside(const std::filesystem::path& file,
                                                              const std::function<void()>& open) {
    try {
        open();
        return std::nullopt;
    } catch (const DatabaseError& error) {
        if (error.cause != DatabaseError::Cause::Damaged)
            throw;
        const std::filesystem::path aside = SetAside(file);
        Log::Warning(Format("{} is damaged ({}). It is kept as {}, and a new one is started.", file.string(),
                            error.what(), aside.filename().string()));
        // If this throws too, the exception goes to the caller, and the damaged file keeps its new
        // name.
        open();
        return aside;
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    // The first code means broken contents, the second a file that is not a database at all.
    const bool isDamaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
    throw DatabaseError(isDamaged ? DatabaseError::Cause::Damaged : DatabaseError::Cause::Other,
                        sqlite3_errmsg(connection.get()));
}

}  // namespace Engine
