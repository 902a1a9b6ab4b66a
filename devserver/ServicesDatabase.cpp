/*
 * Stores and reads the services' records through one SQLite connection. The constructor opens the
 * file and brings its tables up to date; after that each public method takes m_mutex, prepares a
 * short-lived Statement, binds, steps and copies the results out. The private helpers do not lock,
 * and the mutex is not recursive, so a public method must not call another one. SQL failures
 * surface as std::runtime_error.
 */
#include "devserver/ServicesDatabase.h"

#include <random>
#include <stdexcept>

#include <sqlite3.h>

namespace Devserver {

// One prepared statement, its values bound by position, finalised when it goes.
class ServicesDatabase::Statement {
public:
    // The -1 makes SQLite read the text up to its terminator. When preparing fails the handle
    // stays null, so the throw leaves nothing to finalise even though the destructor will not run.
    Statement(sqlite3* db, const char* sql)
        : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("SQL error: ") + sqlite3_errmsg(db));
        }
    }
    // Finalising also ends a read that was not stepped to its end, so callers may stop after the
    // first row.
    ~Statement() { sqlite3_finalize(m_statement); }
    // A copy would finalise the same handle twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Positions count from 1, while the result columns of Text() and Number() count from 0.
    // Returning the statement lets binds be chained into Step().
    Statement& Bind(int at, const std::string& text)
    {
        // SQLITE_TRANSIENT has SQLite take its own copy, so the string may go before Step() runs.
        // Passing the size keeps any zero bytes inside the text.
        check(sqlite3_bind_text(m_statement, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int at, std::int64_t number)
    {
        check(sqlite3_bind_int64(m_statement, at, number));
        return *this;
    }
    // True while there is a row to read.
    bool Step()
    {
        // Inserts and updates also take effect here: they return no row, so Step() gives false on
        // success and throws on failure.
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW) {
            return true;
        }
        if (result != SQLITE_DONE) {
            throw std::runtime_error(std::string("SQL error: ") + sqlite3_errmsg(m_db));
        }
        return false;
    }
    // A NULL column reads as an empty string. The text is fetched before its size, because
    // fetching it may convert the value and change the byte count.
    std::string Text(int column)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                               : std::string();
    }
    // A NULL column reads as 0.
    std::int64_t Number(int column) { return sqlite3_column_int64(m_statement, column); }

private:
    void check(int result)
    {
        if (result != SQLITE_OK) {
            throw std::runtime_error(std::string("SQL error: ") + sqlite3_errmsg(m_db));
        }
    }

    // Borrowed from the database object; the statement must be gone before that connection is
    // closed.
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

ServicesDatabase::ServicesDatabase(const std::filesystem::path& file)
{
    if (sqlite3_open(file.c_str(), &m_db) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. It holds the message,
        // which is copied first, and must still be closed; a null one means memory ran out.
        const std::string why = m_db != nullptr ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw std::runtime_error("Cannot open the services database " + file.string() + ": " + why);
    }
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(m_db, 2000);
    execute("CREATE TABLE IF NOT EXISTS players (uuid TEXT PRIMARY KEY, token TEXT NOT NULL, country TEXT NOT NULL,"
            " created INTEGER NOT NULL DEFAULT 0)");
    execute("CREATE TABLE IF NOT EXISTS coupons (code TEXT PRIMARY KEY, reward TEXT NOT NULL)");
    // The pair is the key, so many players can use one code but each has at most one row for it.
    execute(
        "CREATE TABLE IF NOT EXISTS coupon_uses (code TEXT NOT NULL, uuid TEXT NOT NULL, PRIMARY KEY (code, uuid))");
    execute(
        "CREATE TABLE IF NOT EXISTS server_rewards (code TEXT PRIMARY KEY, uuid TEXT NOT NULL, reward TEXT NOT NULL,"
        " redeemed INTEGER NOT NULL DEFAULT 0)");
    execute("CREATE TABLE IF NOT EXISTS cloud_saves (access_id TEXT PRIMARY KEY, play_time INTEGER NOT NULL,"
            " max_level INTEGER NOT NULL, app_version TEXT NOT NULL, bytes TEXT NOT NULL, owner TEXT)");
    // Files written before players had a start and saves an owner: their rows read 0 (start unknown) and no owner.
    addColumnIfMissing("players", "created", "INTEGER NOT NULL DEFAULT 0");
    // SQLite adds a NOT NULL column only with a non-null default, which is why created carries
    // DEFAULT 0. The owner column may stay NULL, which Text() turns into an empty string.
    addColumnIfMissing("cloud_saves", "owner", "TEXT");
    execute("CREATE TABLE IF NOT EXISTS ranking_scores (board TEXT NOT NULL, uuid TEXT NOT NULL,"
            " score INTEGER NOT NULL, PRIMARY KEY (board, uuid))");
    // The turn is part of the key, so a later run of the same raid type starts with no entries.
    execute("CREATE TABLE IF NOT EXISTS raid_entries (raid INTEGER NOT NULL, turn INTEGER NOT NULL, uuid TEXT NOT NULL,"
            " score INTEGER NOT NULL, tries INTEGER NOT NULL, team TEXT NOT NULL, PRIMARY KEY (raid, turn, uuid))");
    execute("CREATE TABLE IF NOT EXISTS raid_nicks (uuid TEXT PRIMARY KEY, nick TEXT NOT NULL)");
    execute("CREATE TABLE IF NOT EXISTS raid_claims (raid INTEGER NOT NULL, turn INTEGER NOT NULL, uuid TEXT NOT NULL,"
            " PRIMARY KEY (raid, turn, uuid))");
    // SQLite fills in an INTEGER PRIMARY KEY left out of the insert with one more than the largest
    // in use, so sorting by id gives arrival order.
    execute(
        "CREATE TABLE IF NOT EXISTS webhook_posts (id INTEGER PRIMARY KEY, channel TEXT NOT NULL, body TEXT NOT NULL)");
    execute(
        "CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY, received INTEGER NOT NULL, report TEXT NOT NULL,"
        " data TEXT NOT NULL)");
}

ServicesDatabase::~ServicesDatabase()
{
    // Statements are locals of the methods, so none is left open to make the close fail.
    sqlite3_close(m_db);
}

// Runs one statement and drops its rows. Only the first statement of the text is compiled, so
// several must be passed in separate calls.
void ServicesDatabase::execute(const char* sql)
{
    Statement statement(m_db, sql);
    while (statement.Step()) { }
}

// Looks the column up in the table's own description and alters the table only when it is absent,
// so a new file or a second start changes nothing. Column names cannot be bound in ALTER TABLE,
// hence the joined text.
void ServicesDatabase::addColumnIfMissing(const std::string& table, const std::string& column, const char* type)
{
    // Names and types are this file's own constants, never a request's.
    Statement columns(m_db, ("SELECT 1 FROM pragma_table_info('" + table + "') WHERE name = ?").c_str());
    columns.Bind(1, column);
    if (!columns.Step()) {
        execute(("ALTER TABLE " + table + " ADD COLUMN " + column + " " + type).c_str());
    }
}

// Gives two hex digits per random byte, high half first: 0x3F becomes "3F", and 16 bytes make 32
// characters.
std::string ServicesDatabase::freshId(int bytes)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::random_device entropy;
    std::string id;
    for (int i = 0; i < bytes; ++i) {
        const unsigned byte = entropy() & 0xFF;
        id += hex[byte >> 4];
        id += hex[byte & 0xF];
    }
    return id;
}

std::string ServicesDatabase::NewPlayer(const std::string& token, const std::string& country, std::int64_t now)
{
    const std::lock_guard lock(m_mutex);
    const std::string uuid = freshId(16);
    // The temporary statement lives to the semicolon, so it is finalised before the method goes
    // on. An id already in the table would break the primary key and throw.
    Statement(m_db, "INSERT INTO players (uuid, token, country, created) VALUES (?, ?, ?, ?)")
        .Bind(1, uuid)
        .Bind(2, token)
        .Bind(3, country)
        .Bind(4, now)
        .Step();
    return uuid;
}

std::optional<std::int64_t> ServicesDatabase::PlayerSince(const std::string& uuid)
{
    const std::lock_guard lock(m_mutex);
    Statement statement(m_db, "SELECT created FROM players WHERE uuid = ?");
    statement.Bind(1, uuid);
    // No row means an unknown player; a row holding 0 is a known player with an unknown start.
    // Callers must keep the two apart.
    if (!statement.Step()) {
        return std::nullopt;
    }
    return statement.Number(0);
}

bool ServicesDatabase::IsPlayer(const std::string& uuid)
{
    const std::lock_guard lock(m_mutex);
    return Statement(m_db, "SELECT 1 FROM players WHERE uuid = ?").Bind(1, uuid).Step();
}

// The start time is left alone. An unknown id matches no row and passes silently.
void ServicesDatabase::UpdatePlayer(const std::string& uuid, const std::string& token, const std::string& country)
{
    const std::lock_guard lock(m_mutex);
    Statement(m_db, "UPDATE players SET token = ?, country = ? WHERE uuid = ?")
        .Bind(1, token)
        .Bind(2, country)
        .Bind(3, uuid)
        .Step();
}

void ServicesDatabase::AddCoupon(const std::string& code, const std::string& reward)
{
    const std::lock_guard lock(m_mutex);
    // Adding an existing code replaces its reward but leaves coupon_uses as it is, so players who
    // already used the code cannot redeem the new reward.
    Statement(m_db, "INSERT OR REPLACE INTO coupons (code, reward) VALUES (?, ?)").Bind(1, code).Bind(2, reward).Step();
}

std::string ServicesDatabase::AddServerReward(const std::string& uuid, const std::string& reward)
{
    const std::lock_guard lock(m_mutex);
    // The code is "SR" and 16 hex digits. The row starts unredeemed through the column's default.
    const std::string code = "SR" + freshId(8);
    Statement(m_db, "INSERT INTO server_rewards (code, uuid, reward) VALUES (?, ?, ?)")
        .Bind(1, code)
        .Bind(2, uuid)
        .Bind(3, reward)
        .Step();
    return code;
}

std::vector<std::string> ServicesDatabase::PendingRewards(const std::string& uuid)
{
    const std::lock_guard lock(m_mutex);
    Statement statement(m_db, "SELECT code FROM server_rewards WHERE uuid = ? AND redeemed = 0 ORDER BY rowid");
    statement.Bind(1, uuid);
    std::vector<std::string> codes;
    while (statement.Step()) {
        codes.push_back(statement.Text(0));
    }
    return codes;
}

// Tries the player's own server rewards first, then the shared coupons. A server code of another
// player fails the uuid test and ends as none unless a coupon has the same code.
std::optional<std::string> ServicesDatabase::Redeem(const std::string& code, const std::string& uuid)
{
    // Held over both the look-up and the marking, so two threads using this object cannot both
    // find the code unused and both get the reward.
    const std::lock_guard lock(m_mutex);
    {
        Statement reward(m_db, "SELECT reward FROM server_rewards WHERE code = ? AND uuid = ? AND redeemed = 0");
        reward.Bind(1, code).Bind(2, uuid);
        if (reward.Step()) {
            std::string text = reward.Text(0);
            Statement(m_db, "UPDATE server_rewards SET redeemed = 1 WHERE code = ?").Bind(1, code).Step();
            return text;
        }
    }
    Statement coupon(m_db, "SELECT reward FROM coupons WHERE code = ?");
    coupon.Bind(1, code);
    if (!coupon.Step()) {
        return std::nullopt;
    }
    if (Statement(m_db, "SELECT 1 FROM coupon_uses WHERE code = ? AND uuid = ?").Bind(1, code).Bind(2, uuid).Step()) {
        return std::nullopt;
    }
    // The use is recorded before the reward is returned, so a failed insert throws and pays
    // nothing. The coupon statement still stands on its row, so its text can be read afterwards.
    Statement(m_db, "INSERT INTO coupon_uses (code, uuid) VALUES (?, ?)").Bind(1, code).Bind(2, uuid).Step();
    return coupon.Text(0);
}

void ServicesDatabase::AddWebhookPost(const std::string& channel, const std::string& body)
{
    const std::lock_guard lock(m_mutex);
    Statement(m_db, "INSERT INTO webhook_posts (channel, body) VALUES (?, ?)").Bind(1, channel).Bind(2, body).Step();
}

std::vector<std::string> ServicesDatabase::WebhookPosts(const std::string& channel)
{
    const std::lock_guard lock(m_mutex);
    Statement statement(m_db, "SELECT body FROM webhook_posts WHERE channel = ? ORDER BY id");
    statement.Bind(1, channel);
    std::vector<std::string> bodies;
    while (statement.Step()) {
        bodies.push_back(statement.Text(0));
    }
    return bodies;
}

void ServicesDatabase::AddFeedback(const Feedback& feedback)
{
    const std::lock_guard lock(m_mutex);
    Statement(m_db, "INSERT INTO feedback (received, report, data) VALUES (?, ?, ?)")
        .Bind(1, feedback.Received)
        .Bind(2, feedback.Report)
        .Bind(3, feedback.Data)
        .Step();
}

std::vector<ServicesDatabase::Feedback> ServicesDatabase::FeedbackUploads()
{
    const std::lock_guard lock(m_mutex);
    Statement statement(m_db, "SELECT received, report, data FROM feedback ORDER BY id");
    std::vector<Feedback> uploads;
    while (statement.Step()) {
        // The column order must match the member order of Feedback, as the values are filled in by
        // position.
        uploads.push_back({statement.Number(0), statement.Text(1), statement.Text(2)});
    }
    return uploads;
}

// On a conflict the row keeps the larger of the stored and the new score: with 500 stored, 300
// leaves 500 and returns 500, while 700 stores and returns 700.
std::int64_t ServicesDatabase::KeepBestScore(const std::string& board, const std::string& uuid, std::int64_t score)
{
    const std::lock_guard lock(m_mutex);
    Statement(m_db,
        "INSERT INTO ranking_scores (board, uuid, score) VALUES (?, ?, ?)"
        " ON CONFLICT (board, uuid) DO UPDATE SET score = MAX(score, excluded.score)")
        .Bind(1, board)
        .Bind(2, uuid)
        .Bind(3, score)
        .Step();
    Statement best(m_db, "SELECT score FROM ranking_scores WHERE board = ? AND uuid = ?");
    best.Bind(1, board).Bind(2, uuid);
    return best.Step() ? best.Number(0) : score;
}

std::int64_t ServicesDatabase::ScoresAbove(const std::string& board, std::int64_t score)
{
    const std::lock_guard lock(m_mutex);
    // Equal scores are not counted: with 900, 700 and 700 on the board, asking for 700 gives 1.
    Statement count(m_db, "SELECT COUNT(*) FROM ranking_scores WHERE board = ? AND score > ?");
    count.Bind(1, board).Bind(2, score);
    return count.Step() ? count.Number(0) : 0;
}

void ServicesDatabase::PutRaidEntry(int raid, std::int64_t turn, const RaidEntry& entry)
{
    const std::lock_guard lock(m_mutex);
    // The new row replaces the old one whole, with nothing added up or compared: putting 200 over
    // 500 leaves 200. The caller must pass the totals it wants kept.
    Statement(
        m_db, "INSERT OR REPLACE INTO raid_entries (raid, turn, uuid, score, tries, team) VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, std::int64_t{raid})
        .Bind(2, turn)
        .Bind(3, entry.Uuid)
        .Bind(4, entry.Score)
        .Bind(5, entry.Tries)
        .Bind(6, entry.Team)
        .Step();
}

std::optional<ServicesDatabase::RaidEntry> ServicesDatabase::FindRaidEntry(
    int raid, std::int64_t turn, const std::string& uuid)
{
    const std::lock_guard lock(m_mutex);
    Statement found(m_db, "SELECT score, tries, team FROM raid_entries WHERE raid = ? AND turn = ? AND uuid = ?");
    found.Bind(1, std::int64_t{raid}).Bind(2, turn).Bind(3, uuid);
    if (!found.Step()) {
        return std::nullopt;
    }
    // The uuid comes from the argument because the query does not select it; score is therefore
    // column 0.
    return RaidEntry{uuid, found.Number(0), found.Number(1), found.Text(2)};
}

std::vector<ServicesDatabase::RaidEntry> ServicesDatabase::RaidEntries(int raid, std::int64_t turn)
{
    const std::lock_guard lock(m_mutex);
    // No order is asked of SQLite, so a caller that needs ranks must sort the entries.
    Statement rows(m_db, "SELECT uuid, score, tries, team FROM raid_entries WHERE raid = ? AND turn = ?");
    rows.Bind(1, std::int64_t{raid}).Bind(2, turn);
    std::vector<RaidEntry> entries;
    while (rows.Step()) {
        entries.push_back({rows.Text(0), rows.Number(1), rows.Number(2), rows.Text(3)});
    }
    return entries;
}

void ServicesDatabase::SetRaidNick(const std::string& uuid, const std::string& nick)
{
    const std::lock_guard lock(m_mutex);
    Statement(m_db, "INSERT OR REPLACE INTO raid_nicks (uuid, nick) VALUES (?, ?)").Bind(1, uuid).Bind(2, nick).Step();
}

std::string ServicesDatabase::RaidNick(const std::string& uuid)
{
    const std::lock_guard lock(m_mutex);
    Statement found(m_db, "SELECT nick FROM raid_nicks WHERE uuid = ?");
    found.Bind(1, uuid);
    return found.Step() ? found.Text(0) : std::string();
}

bool ServicesDatabase::ClaimRaid(int raid, std::int64_t turn, const std::string& uuid)
{
    const std::lock_guard lock(m_mutex);
    // Testing and marking are one statement: the key lets the first claim in and a repeat is
    // ignored without an error.
    Statement(m_db, "INSERT OR IGNORE INTO raid_claims (raid, turn, uuid) VALUES (?, ?, ?)")
        .Bind(1, std::int64_t{raid})
        .Bind(2, turn)
        .Bind(3, uuid)
        .Step();
    // Gives 1 for a new claim and 0 for an ignored one. It must be read under the same lock,
    // before another write on this connection changes the count.
    return sqlite3_changes(m_db) == 1;
}

// Only a look: another thread may claim right after it, so the result of ClaimRaid must decide who
// is paid.
bool ServicesDatabase::HasClaimedRaid(int raid, std::int64_t turn, const std::string& uuid)
{
    const std::lock_guard lock(m_mutex);
    Statement found(m_db, "SELECT 1 FROM raid_claims WHERE raid = ? AND turn = ? AND uuid = ?");
    found.Bind(1, std::int64_t{raid}).Bind(2, turn).Bind(3, uuid);
    return found.Step();
}

std::optional<ServicesDatabase::CloudSave> ServicesDatabase::FindSave(const std::string& accessId)
{
    const std::lock_guard lock(m_mutex);
    Statement statement(
        m_db, "SELECT play_time, max_level, app_version, bytes, owner FROM cloud_saves WHERE access_id = ?");
    statement.Bind(1, accessId);
    if (!statement.Step()) {
        return std::nullopt;
    }
    // Filled by position, so the select list has to follow the member order of CloudSave.
    return CloudSave{statement.Number(0), statement.Number(1), statement.Text(2), statement.Text(3), statement.Text(4)};
}

// Replaces the row whole, owner included; a caller updating a save must pass the existing owner
// again to keep it.
void ServicesDatabase::PutSave(const std::string& accessId, const CloudSave& save)
{
    const std::lock_guard lock(m_mutex);
    Statement(m_db,
        "INSERT OR REPLACE INTO cloud_saves (access_id, play_time, max_level, app_version, bytes, owner)"
        " VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, accessId)
        .Bind(2, save.PlayTime)
        .Bind(3, save.MaxLevel)
        .Bind(4, save.AppVersion)
        .Bind(5, save.Bytes)
        .Bind(6, save.Owner)
        .Step();
}

} // namespace Devserver
