/*
 * Keeps preferences as rows of one SQLite table, using prepared statements that live as long as
 * the object. The first write after a Save opens a transaction, later writes join it, and Save
 * commits it. Gets use the same connection and so see writes not yet committed. A failed bind or
 * write step rolls back everything since the last Save and throws. Open also copes with a damaged
 * file, which it sets aside before starting a new one.
 */
#include "platform/prefs/SqlitePreferences.h"

#include <limits>
#include <string>

#include <sqlite3.h>

#include "platform/files/LocalFileSystem.h"
#include "platform/log/Log.h"

namespace Platform {

void SqlitePreferences::ConnectionCloser::operator()(sqlite3* db) const
{
    // This variant accepts statements not yet finalized and closes fully once they are, so the
    // order in which the members go does not matter.
    sqlite3_close_v2(db);
}

void SqlitePreferences::StatementFinalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand out a connection even when opening fails. Taking ownership before the test
    // gets it closed when the constructor throws.
    m_db.reset(db);
    if (opened != SQLITE_OK) {
        throw PreferencesError("Cannot open stored preferences " + file.string() + ": "
            + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(opened)));
    }
    // Waits up to two seconds for a lock held by another connection before reporting busy.
    sqlite3_busy_timeout(m_db.get(), 2000);
    // A committed transaction is on the disk before Save returns.
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=FULL");
    // Comes before the table and the statements are set up, so damage is reported before anything
    // relies on the content.
    checkIntegrity();
    // The value column has no declared type, so SQLite stores each value as it was bound. The
    // getters rely on this to tell the types apart.
    execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    m_select = prepare("SELECT value FROM prefs WHERE key = ?1");
    m_upsert = prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    m_deleteOne = prepare("DELETE FROM prefs WHERE key = ?1");
    m_deleteAll = prepare("DELETE FROM prefs");
}

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& file)
{
    try {
        return std::make_unique<SqlitePreferences>(file);
    } catch (const PreferencesDamaged& e) {
        // Suffixes of the files SQLite keeps beside a database in WAL mode. They belong to the
        // damaged database and must not be applied to the new one.
        static const std::string companions[] = {"-wal", "-shm"};
        // The failed object is already destroyed here, and its connection closed, so the file is
        // no longer in use by it.
        const std::string aside
            = LocalFileSystem(file.parent_path()).KeepAside(file.filename().string(), companions);
        Log::Error(std::string(e.what()) + "; the file is kept as " + aside + " and the preferences start anew");
    }
    // Reached only after damage. A second failure goes to the caller.
    return std::make_unique<SqlitePreferences>(file);
}

SqlitePreferences::~SqlitePreferences()
{
    try {
        // Commits what is still pending. An exception must not leave a destructor, so a failure is
        // only logged.
        Save();
    } catch (const PreferencesError& e) {
        Log::Error(e.what());
    }
}

// Throws without rolling back; failUnless is the counterpart for the steps of a write.
void SqlitePreferences::check(int result, const char* what) const
{
    if (result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW) {
        return;
    }
    raise(result, failure(what));
}

std::string SqlitePreferences::failure(const char* what) const
{
    return std::string("Stored preferences: ") + what + " failed: " + sqlite3_errmsg(m_db.get());
}

void SqlitePreferences::raise(int result, const std::string& message)
{
    // Extended result codes carry the primary code in their low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    const int primary = result & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
        throw PreferencesDamaged(message);
    }
    throw PreferencesError(message);
}

void SqlitePreferences::checkIntegrity() const
{
    // A damaged page may lie where no read goes for a long time; the file is small, so it is all checked once.
    const Statement statement = prepare("PRAGMA quick_check");
    std::string verdict;
    int step = sqlite3_step(statement.get());
    // A sound file gives the single row "ok"; otherwise there is a row for each problem, joined
    // here with semicolons.
    for (; step == SQLITE_ROW; step = sqlite3_step(statement.get())) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        verdict += (verdict.empty() ? "" : "; ") + std::string(text != nullptr ? text : "");
    }
    // The loop also ends on an error, which must not pass for a finished check.
    check(step, "integrity check");
    if (verdict != "ok") {
        throw PreferencesDamaged("Stored preferences are malformed: " + verdict);
    }
}

SqlitePreferences::Statement SqlitePreferences::prepare(const char* sql) const
{
    sqlite3_stmt* statement = nullptr;
    // The SQL text doubles as the description in the error message.
    check(sqlite3_prepare_v2(m_db.get(), sql, -1, &statement, nullptr), sql);
    return Statement(statement);
}

void SqlitePreferences::execute(const char* sql) const
{
    check(sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr), sql);
}

// Runs `read` on the row of `key`, or not at all when there is none. The key is the primary key,
// so there is at most one row.
template <class Read> void SqlitePreferences::select(std::string_view key, Read read) const
{
    sqlite3_stmt* statement = m_select.get();
    // An earlier call may have thrown before its final reset, and SQLite refuses to bind to a
    // statement still in progress.
    sqlite3_reset(statement);
    check(sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT), "bind");
    const int step = sqlite3_step(statement);
    check(step, "read");
    if (step == SQLITE_ROW) {
        read(statement);
    }
    // Ends the read. Column pointers given to `read` are invalid from here on, so it must copy
    // what it needs.
    sqlite3_reset(statement);
}

bool SqlitePreferences::HasKey(std::string_view key) const
{
    bool found = false;
    select(key, [&](sqlite3_stmt*) { found = true; });
    return found;
}

int SqlitePreferences::GetInt(std::string_view key, int defaultValue) const
{
    int result = defaultValue;
    select(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_INTEGER) {
            return;
        }
        const sqlite3_int64 value = sqlite3_column_int64(row, 0);
        // SQLite integers have 64 bits: a stored 3000000000 does not fit int and gives the
        // default.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            result = static_cast<int>(value);
        }
    });
    return result;
}

float SqlitePreferences::GetFloat(std::string_view key, float defaultValue) const
{
    float result = defaultValue;
    select(key, [&](sqlite3_stmt* row) {
        // A stored integer is not converted, so a key written by SetInt gives the default here.
        if (sqlite3_column_type(row, 0) == SQLITE_FLOAT) {
            result = static_cast<float>(sqlite3_column_double(row, 0));
        }
    });
    return result;
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    std::string result(defaultValue);
    select(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            // Taking the byte count, not the terminator, keeps null characters inside the text.
            result.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        }
    });
    return result;
}

void SqlitePreferences::beginWrite()
{
    // SQLite may roll a failed transaction back on its own, so ask it rather than keep a flag.
    if (sqlite3_get_autocommit(m_db.get()) != 0) {
        // Takes the write lock at once, so a competing writer shows up here and not halfway
        // through a set of writes.
        execute("BEGIN IMMEDIATE");
    }
}

// Runs a statement whose parameter 1 is the key; `bind` fills in the rest and returns SQLite's
// result code.
template <class Bind> void SqlitePreferences::write(sqlite3_stmt* statement, std::string_view key, Bind bind)
{
    beginWrite();
    sqlite3_reset(statement);
    failUnless(sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT), "bind");
    failUnless(bind(statement), "bind");
    const int step = sqlite3_step(statement);
    // Ends the statement before failUnless may roll back. The step's own result is kept for the
    // report.
    sqlite3_reset(statement);
    failUnless(step, "write");
}

// A failure drops all writes since the last Save, not just the current one.
void SqlitePreferences::failUnless(int result, const char* what)
{
    if (result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW) {
        return;
    }
    // Taken before the rollback, which would replace SQLite's last error message.
    const std::string message = failure(what);
    // Nothing of a half-done set of writes may reach the disk with a later Save: "SaveData" must never be
    // committed without its checksum.
    if (sqlite3_get_autocommit(m_db.get()) == 0) {
        sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    raise(result, message);
}

void SqlitePreferences::SetInt(std::string_view key, int value)
{
    write(m_upsert.get(), key, [&](sqlite3_stmt* s) { return sqlite3_bind_int64(s, 2, value); });
}

void SqlitePreferences::SetFloat(std::string_view key, float value)
{
    // SQLite stores a NaN as NULL, so GetFloat then returns its default although HasKey is true.
    write(m_upsert.get(), key, [&](sqlite3_stmt* s) { return sqlite3_bind_double(s, 2, value); });
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value)
{
    write(m_upsert.get(), key, [&](sqlite3_stmt* s) {
        return sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

void SqlitePreferences::DeleteKey(std::string_view key)
{
    // There is no second parameter to bind. Deleting an absent key also ends in SQLITE_DONE and is
    // no error.
    write(m_deleteOne.get(), key, [](sqlite3_stmt*) { return SQLITE_OK; });
}

void SqlitePreferences::DeleteAll()
{
    // The deletion joins the open transaction, so the stored rows go only at Save, and a rollback
    // brings them back.
    beginWrite();
    sqlite3_stmt* statement = m_deleteAll.get();
    sqlite3_reset(statement);
    const int step = sqlite3_step(statement);
    sqlite3_reset(statement);
    failUnless(step, "delete all");
}

void SqlitePreferences::Save()
{
    // With no write pending there is no transaction, and COMMIT would be an error. A commit
    // refused as busy leaves the transaction open, so a later Save can try again.
    if (sqlite3_get_autocommit(m_db.get()) == 0) {
        execute("COMMIT");
    }
}

} // namespace Platform
