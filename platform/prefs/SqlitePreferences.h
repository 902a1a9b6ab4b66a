#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/prefs/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file is not a database or is malformed: opening it again fails the same way.
class PreferencesDamaged : public PreferencesError {
public:
    using PreferencesError::PreferencesError;
};

// Preferences in an SQLite file, table prefs(key TEXT PRIMARY KEY, value) holding SQLite's own INTEGER, REAL or
// TEXT. Writes collect in one open transaction that Save commits; closing commits as well.
// Every failure of the file throws PreferencesError, PreferencesDamaged when the file is not a sound database.
class SqlitePreferences final : public Preferences {
public:
    // Opens or creates the file, checking what is there.
    explicit SqlitePreferences(const std::filesystem::path& file);
    // Opens the file; one that is damaged is kept aside (FileSystem::KeepAside, with its write-ahead log) and a
    // fresh database takes its place, so that preferences are stored again from now on. The loss is logged as an
    // error. Other failures throw as the constructor does.
    static std::unique_ptr<SqlitePreferences> Open(const std::filesystem::path& file);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

private:
    struct ConnectionCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    Statement prepare(const char* sql) const;
    void execute(const char* sql) const;
    void check(int result, const char* what) const;
    // The text of a failed step, from the connection's last error.
    std::string failure(const char* what) const;
    // Throws the error for a failed result: PreferencesDamaged for a file that is no sound database.
    [[noreturn]] static void raise(int result, const std::string& message);
    // Throws PreferencesDamaged unless the whole file is sound.
    void checkIntegrity() const;
    // Runs `statement` with the key bound and calls `read` on its row, if there is one.
    template <class Read> void select(std::string_view key, Read read) const;
    template <class Bind> void write(sqlite3_stmt* statement, std::string_view key, Bind bind);
    void beginWrite();
    // Throws for a failed result, after rolling back every write since the last Save.
    void failUnless(int result, const char* what);

    std::unique_ptr<sqlite3, ConnectionCloser> m_db;
    Statement m_select;
    Statement m_upsert;
    Statement m_deleteOne;
    Statement m_deleteAll;
};

} // namespace Platform
