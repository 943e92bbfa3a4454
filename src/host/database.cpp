/*
 * Keeps keys and values in the SQLite table prefs. create() and copyTo() build a whole file beside
 * the target and rename it into place, so a failure while building leaves the target as it was.
 * read() checks the file before it collects the rows, and write() applies its changes in one
 * transaction. SQL failures reach the caller as Database::Error.
 */
#include "host/database.hpp"

#include <sqlite3.h>

#include <utility>

namespace host {
namespace {

namespace fs = std::filesystem;
using platform::Store;

// Has to come right after the failed call, since SQLite keeps only the latest error. The flag is
// set for codes that point at the contents, among them SQLITE_ERROR, which a query on an absent
// prefs table gives, but not for a lock or a full disk.
[[noreturn]] void fail(sqlite3* connection) {
    const int code = sqlite3_errcode(connection);
    throw Database::Error(sqlite3_errmsg(connection),
                          code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection_(connection) {
        if (sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr) != SQLITE_OK) fail(connection);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    /// True while there is a row.
    bool step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) fail(connection_);
        // The reset lets write() bind the next row to the same statement; SQLite refuses new
        // values while a statement is still running.
        if (result == SQLITE_DONE) sqlite3_reset(statement_);
        return result == SQLITE_ROW;
    }

    // SQLITE_STATIC makes SQLite keep the pointer, so the text must stay alive and unchanged until
    // the step is done.
    void bind(int place, const std::string& text) {
        sqlite3_bind_text(statement_, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    void bind(int place, int value) { sqlite3_bind_int(statement_, place, value); }
    void bind(int place, float value) { sqlite3_bind_double(statement_, place, value); }
    // Takes any type but the exact three above: a char pointer or a 64-bit number would be stored
    // as NULL, not converted.
    void bind(int place, const auto& /*nothing*/) { sqlite3_bind_null(statement_, place); }

    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string text(int column) const {
        const auto* start = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return start ? std::string(start, sqlite3_column_bytes(statement_, column)) : "";
    }
    Store::Value value(int column) const {
        const int type = sqlite3_column_type(statement_, column);
        // A number such as 3000000000 does not fit an int and becomes Unreadable, as NULL and
        // blobs do.
        if (type == SQLITE_INTEGER && std::in_range<int>(integer(column))) return static_cast<int>(integer(column));
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement_, column));
        if (type == SQLITE_TEXT) return text(column);
        return Store::Unreadable{};
    }

private:
    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

Database::Database(const fs::path& file) : Database(file, SQLITE_OPEN_READWRITE) {}

Database::Database(const fs::path& file, int flags) : file_(fs::absolute(file)), connection_(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file_.c_str(), &connection, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // check and gets closed.
    connection_.reset(connection);
    if (result != SQLITE_OK) fail(connection);
    sqlite3_busy_timeout(connection, 100);
}

void Database::create(const fs::path& file, const Rows& rows) {
    const fs::path draft = fs::path(file) += ".new";
    fs::remove(draft);
    {
        // Lives in its own block so that the connection is closed before the rename.
        Database database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        database.run("PRAGMA journal_mode = MEMORY; CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        database.write(rows);
    }
    fs::remove(fs::path(file) += "-journal");  // an orphan would be played back into the new file
    fs::rename(draft, file);
}

void Database::copyTo(const fs::path& file) {
    const fs::path draft = fs::path(file) += ".new";
    fs::remove(draft);
    const std::string name = draft.string();
    try {
        Statement copy(connection_.get(), "VACUUM INTO ?");
        copy.bind(1, name);
        copy.step();
    } catch (const Error&) {
        // The error code keeps a failed removal from replacing the error that is passed on.
        std::error_code leftBehind;
        fs::remove(draft, leftBehind);
        throw;
    }
    fs::remove(fs::path(file) += "-journal");
    fs::rename(draft, file);
}

void Database::run(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(connection_.get());
}

Database::Rows Database::read() {
    // The second column is the size that the file should have: three pages of 4096 bytes make
    // 12288, so a file of 10000 is refused.
    Statement check(connection_.get(),
                    "SELECT integrity_check, page_count * page_size FROM pragma_integrity_check, pragma_page_count, "
                    "pragma_page_size");
    if (!check.step() || check.text(0) != "ok") throw Error("it fails its integrity check", true);
    // SQLite reads the missing end of a page as zeros, and an empty file as an empty database.
    if (std::cmp_less(fs::file_size(file_), check.integer(1))) throw Error("its end is missing", true);

    Rows rows;
    for (Statement all(connection_.get(), "SELECT key, value FROM prefs"); all.step();)
        rows[all.text(0)] = all.value(1);
    return rows;
}

void Database::write(const Rows& rows) {
    // Takes the write lock at once, so a busy database fails here, before there is anything to
    // roll back.
    run("BEGIN IMMEDIATE");
    try {
        Statement put(connection_.get(), "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        Statement remove(connection_.get(), "DELETE FROM prefs WHERE key = ?");
        for (const auto& [key, value] : rows) {
            Statement& statement = std::holds_alternative<Store::Absent>(value) ? remove : put;
            statement.bind(1, key);
            if (&statement == &put) std::visit([&](const auto& held) { put.bind(2, held); }, value);
            statement.step();
        }
        run("COMMIT");
    } catch (const Error&) {
        // Called directly because run() would throw if SQLite had already rolled back, and so hide
        // the first error.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace host
