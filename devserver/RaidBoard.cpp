/*
 * Runs the raids on a fixed calendar: the raid types follow one another, one full round is a turn,
 * and a run is found from the clock alone. IssueToken hands out a token for the running raid, held
 * in memory; Upload finds the token that fits the sent key, unmasks the score and adds it to the
 * player's database entry. Rankings are rebuilt on each call from those entries and the computed
 * players. Once a run has ended and its calculation time has passed, Reward shows what it earned
 * and Claim marks it taken. The methods take no lock, so calls that change the tokens must not
 * overlap.
 */
#include "devserver/RaidBoard.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include <openssl/evp.h>

#include "platform/crypto/RaidWire.h"

namespace Devserver {
namespace {

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();

// Rounds down where C++ division rounds towards zero, so times before the epoch fall into negative
// turns: floorDiv(-1, 600) is 0 - 1 = -1, and floorDiv(-600, 600) is also -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// An overflow in either direction yields Int64Max, so this and saturatingMul suit only amounts
// that are not negative.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? Int64Max : sum;
}

std::int64_t saturatingMul(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? Int64Max : product;
}

// Used for the stored team as well as for answers, and standings reads the same keys back, so a
// renamed key would no longer match teams already stored.
nlohmann::json heroJson(const RaidBoard::Hero& hero)
{
    return {{"Class", hero.Class}, {"Grade", hero.Grade}, {"Damage", hero.Damage}, {"HP", hero.HP}};
}

// The reward row of a table for `value`: the smallest key at or above it (ranking) or the largest at or below it
// (tries); an empty object when none fits.
nlohmann::json rewardRow(const nlohmann::json& table, std::int64_t value, bool atOrAbove)
{
    std::optional<std::int64_t> best;
    nlohmann::json row = nlohmann::json::object();
    // The keys are numbers kept as text and sorted as text, "10" before "9", so the scan cannot
    // stop at the first fit. With keys 1, 10 and 100, a ranking of 7 gets row 10, 7 tries get row
    // 1, and a ranking of 101 gets nothing.
    for (const auto& [key, reward] : table.items()) {
        const std::int64_t bound = std::stoll(key);
        const bool fits = atOrAbove ? bound >= value : bound <= value;
        if (fits && (!best || (atOrAbove ? bound < *best : bound > *best))) {
            best = bound;
            row = reward;
        }
    }
    return row;
}

// Made-up players' names, one per place in the list, numbered when the list runs out.
constexpr std::array<const char*, 20> SimulatedNames{"Brambleford", "Cinderwick", "Dunmarrow", "Elderholt",
    "Fernhollow", "Gorsebrook", "Hollyvane", "Ironmoss", "Juniper", "Kestrelby", "Larkspire", "Millstone",
    "Nettlecombe", "Oakhurst", "Pinecrest", "Quillmere", "Ravenshaw", "Stonebridge", "Thistledown", "Wrenfield"};

} // namespace

RaidBoard::RaidBoard(ServicesDatabase& database, RaidSettings settings)
    : m_database(database)
    , m_settings(std::move(settings))
{
    // A turn is the sum of the raids' lengths. It is used as a divisor, so the lengths must not
    // add up to zero.
    for (const std::int64_t length : m_settings.lengthSeconds) {
        m_turnSeconds += length;
    }
}

// Passed to Platform::RaidWire::Key as its hash function.
std::array<std::uint8_t, 20> RaidBoard::Sha1(std::span<const std::uint8_t> bytes)
{
    std::array<std::uint8_t, 20> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha1(), nullptr) != 1 || size != 20) {
        throw std::runtime_error("SHA-1 failed");
    }
    return digest;
}

std::optional<int> RaidBoard::TypeOf(const std::string& name)
{
    for (int type = 0; type < RaidCount; ++type) {
        if (name == Names[type]) {
            return type;
        }
    }
    return std::nullopt;
}

// The throwing form of TypeOf, for names that come with a request.
int RaidBoard::type(const std::string& raidName) const
{
    const std::optional<int> found = TypeOf(raidName);
    if (!found) {
        throw RaidRefusal("unknown raid");
    }
    return *found;
}

// Adds up the turns and the raids before this one. With an epoch of 1000, turns of 600 s and a
// first raid of 100 s, type 1 of turn 2 starts at 1000 + 1200 + 100 = 2300.
RaidBoard::Season RaidBoard::season(int type, std::int64_t turn) const
{
    std::int64_t start = m_settings.epochSeconds + turn * m_turnSeconds;
    for (int before = 0; before < type; ++before) {
        start += m_settings.lengthSeconds[static_cast<std::size_t>(before)];
    }
    return {type, turn, start, start + m_settings.lengthSeconds[static_cast<std::size_t>(type)]};
}

RaidBoard::Season RaidBoard::Running(std::int64_t now) const
{
    const std::int64_t turn = floorDiv(now - m_settings.epochSeconds, m_turnSeconds);
    for (int type = 0; type < RaidCount; ++type) {
        const Season run = season(type, turn);
        // The start belongs to a run and the end does not, so at the second where two runs meet
        // only the later one is running.
        if (now >= run.Start && now < run.End) {
            return run;
        }
    }
    // The runs fill the turn without gaps as long as the lengths of the raid types add up to it,
    // so the loop has normally returned by now.
    return season(RaidCount - 1, turn);
}

// The newest run of this type that has started, whether still going or over. If its place in the
// current turn lies ahead, that is the run of the turn before.
RaidBoard::Season RaidBoard::Latest(int type, std::int64_t now) const
{
    const std::int64_t turn = floorDiv(now - m_settings.epochSeconds, m_turnSeconds);
    const Season run = season(type, turn);
    return run.Start <= now ? run : season(type, turn - 1);
}

// With an epoch of 0, turns of 600 s and a first raid of 100 s, at 650 that raid's run from 600 to
// 700 is still going, so the result is turn 0, from 0 to 100.
RaidBoard::Season RaidBoard::LastFinished(int type, std::int64_t now) const
{
    const Season run = Latest(type, now);
    return run.End <= now ? run : season(type, run.Turn - 1);
}

bool RaidBoard::IsCalculated(const Season& season, std::int64_t now) const
{
    return now >= season.End + m_settings.calcSeconds;
}

// Uses no random numbers and stores nothing: the same run and time give the same players, and
// their scores only grow while the raid lasts.
std::vector<RaidBoard::Entry> RaidBoard::simulated(const Season& run, std::int64_t now) const
{
    std::vector<Entry> made;
    // Held at the run's length, so the results stay fixed after the end.
    const std::int64_t played = std::clamp<std::int64_t>(now - run.Start, 0, run.End - run.Start);
    for (int i = 0; i < m_settings.simulatedPlayers; ++i) {
        Entry entry;
        entry.Id = "simulated-" + std::to_string(i);
        entry.Nick = SimulatedNames[static_cast<std::size_t>(i) % SimulatedNames.size()];
        if (i >= static_cast<int>(SimulatedNames.size())) {
            // Player 20 is the first to reuse a name and becomes "Brambleford2", as 20 / 20 + 1 is
            // 2.
            entry.Nick += std::to_string(i / static_cast<int>(SimulatedNames.size()) + 1);
        }
        // Each makes its own number of tries spread over the raid, at its own strength, stronger against some
        // dragons than others.
        const std::int64_t pace = std::max<std::int64_t>(1, (run.End - run.Start) / (8 + (i * 5) % 13));
        const std::int64_t perTry = 4'000'000 * (i + 1) + 250'000 * ((i * 7 + run.Type * 3) % 11);
        entry.Tries = static_cast<std::int32_t>(played / pace);
        entry.Score = saturatingMul(entry.Tries, perTry);
        const int heroes = 3 + i % 6;
        for (int k = 0; k < heroes; ++k) {
            // The last hero of each third player has a class from 23 to 30 and grade 0; the others
            // have classes 0 to 21. For player 1, hero 1 is class (5 + 3) % 22 = 8 with grade 1 +
            // 10 = 11.
            const std::int64_t heroClass = k == heroes - 1 && i % 3 == 0 ? 23 + i % 8 : (i * 5 + k * 3) % 22;
            const std::int64_t grade = heroClass > 22 ? 0 : (k % 2) + (i % 4 == 1 ? 10 : 0);
            entry.Team.push_back({heroClass, grade, perTry / 1000 * (k + 1), 50'000 * (k + 2) * (i + 1)});
        }
        // A player who has not finished a try yet is left out, as a real one without an upload is.
        if (entry.Tries > 0) {
            made.push_back(std::move(entry));
        }
    }
    return made;
}

std::vector<RaidBoard::Entry> RaidBoard::standings(const Season& run, std::int64_t now) const
{
    std::vector<Entry> all = simulated(run, now);
    // The nick is looked up now rather than kept with the entry, so a new nick also shows in runs
    // already played.
    for (const ServicesDatabase::RaidEntry& kept : m_database.RaidEntries(run.Type, run.Turn)) {
        Entry entry{kept.Uuid, m_database.RaidNick(kept.Uuid), kept.Score, static_cast<std::int32_t>(kept.Tries), {}};
        for (const nlohmann::json& hero : nlohmann::json::parse(kept.Team)) {
            entry.Team.push_back({hero["Class"], hero["Grade"], hero["Damage"], hero["HP"]});
        }
        all.push_back(std::move(entry));
    }
    // Equal scores are ordered by id, which keeps places the same from one call to the next.
    std::stable_sort(all.begin(), all.end(),
        [](const Entry& a, const Entry& b) { return a.Score != b.Score ? a.Score > b.Score : a.Id < b.Id; });
    return all;
}

// Places count from 1, and players with equal scores get different ones. No value means the player
// has no entry in the run.
std::optional<std::pair<std::int32_t, RaidBoard::Entry>> RaidBoard::placeOf(
    const std::string& uuid, const Season& run, std::int64_t now) const
{
    const std::vector<Entry> all = standings(run, now);
    for (std::size_t place = 0; place < all.size(); ++place) {
        if (all[place].Id == uuid) {
            return std::make_pair(static_cast<std::int32_t>(place + 1), all[place]);
        }
    }
    return std::nullopt;
}

nlohmann::json RaidBoard::Info(const std::string& uuid, std::int64_t now) const
{
    const Season running = Running(now);
    nlohmann::json raids = nlohmann::json::object();
    for (int type = 0; type < RaidCount; ++type) {
        const Season last = LastFinished(type, now);
        const bool calculated = IsCalculated(last, now);
        const bool unclaimed
            = placeOf(uuid, last, now).has_value() && !m_database.HasClaimedRaid(last.Type, last.Turn, uuid);
        // While the results are being calculated has_reward is 0 even if a reward is waiting, and
        // "calc" is sent only then.
        nlohmann::json raid = {
            {"has_reward", calculated && unclaimed ? 1 : 0},
            {"remain_sec", type == running.Type ? running.End - now : 0},
        };
        if (!calculated) {
            raid["calc"] = 1;
        }
        raids[Names[type]] = std::move(raid);
    }
    nlohmann::json rewards = m_settings.rewards;
    // The answer carries a "try" object even when the settings have none.
    if (!rewards.contains("try")) {
        rewards["try"] = nlohmann::json::object();
    }
    const auto place = placeOf(uuid, running, now);
    return {
        {"rewards", std::move(rewards)},
        {"raids", std::move(raids)},
        {"records",
            {{"score", place ? place->second.Score : 0}, {"ranking", place ? place->first : -1},
                {"trycount", place ? place->second.Tries : 0}}},
        {"nick", m_database.RaidNick(uuid)},
    };
}

std::int32_t RaidBoard::IssueToken(const std::string& uuid, const std::string& raidName, std::int64_t now)
{
    const Season running = Running(now);
    if (type(raidName) != running.Type) {
        throw RaidRefusal("that raid is not running");
    }
    // Tokens that are too old or belong to another run are dropped here, which keeps the map from
    // growing with battles that were never uploaded.
    std::erase_if(m_tokens, [&](const auto& token) {
        return now - token.second.Issued > m_settings.tokenSeconds || token.second.Season != running.Key();
    });
    std::uniform_int_distribution<std::int32_t> draw(1, std::numeric_limits<std::int32_t>::max());
    std::int32_t token = draw(m_random);
    // Without the redraw a repeated number would overwrite a token still held, perhaps another
    // player's.
    while (m_tokens.contains(token)) {
        token = draw(m_random);
    }
    m_tokens[token] = {uuid, running.Key(), now};
    return token;
}

// The client does not send its token. It is found by computing the key for each token the player
// holds and comparing, so a key made for another score, try count or player finds no match.
nlohmann::json RaidBoard::Upload(const std::string& uuid, std::int64_t wireScore, std::int64_t key,
    std::int32_t tryCount, std::vector<Hero> heroes, std::int64_t now)
{
    const Season running = Running(now);
    const std::int64_t minute = Platform::RaidWire::Minute(now);
    std::optional<std::int32_t> matched;
    for (const auto& [token, issued] : m_tokens) {
        // The age is tested again because expired tokens are removed only when a new one is
        // issued.
        if (issued.Uuid != uuid || issued.Season != running.Key() || now - issued.Issued > m_settings.tokenSeconds) {
            continue;
        }
        // Allows the client's clock to differ by KeyMinutes either way; a value of 2 would mean
        // five keys per token.
        for (std::int64_t m = minute - KeyMinutes; m <= minute + KeyMinutes && !matched; ++m) {
            if (Platform::RaidWire::Key(uuid, wireScore, tryCount, token, m, Sha1) == key) {
                matched = token;
            }
        }
    }
    if (!matched) {
        throw RaidRefusal("no battle token of the player and the running raid fits the key");
    }
    // The score travels masked with the token, so its range can be checked only after the token is
    // known.
    const std::int64_t score = Platform::RaidWire::MaskScore(wireScore, *matched);
    if (score < 0 || score > saturatingMul(m_settings.scoreCeilingPerTry, tryCount)) {
        throw RaidRefusal("score out of range");
    }
    // Spent before the entry is written, so a token counts for one upload at most. A score refused
    // above leaves it usable.
    m_tokens.erase(*matched);
    ServicesDatabase::RaidEntry entry
        = m_database.FindRaidEntry(running.Type, running.Turn, uuid).value_or(ServicesDatabase::RaidEntry{uuid});
    // Score and tries add up over the run, whereas the team below replaces the one stored before.
    entry.Score = saturatingAdd(entry.Score, score);
    entry.Tries += tryCount;
    nlohmann::json team = nlohmann::json::array();
    for (const Hero& hero : heroes) {
        team.push_back(heroJson(hero));
    }
    entry.Team = team.dump();
    m_database.PutRaidEntry(running.Type, running.Turn, entry);
    const auto place = placeOf(uuid, running, now);
    // The entry was stored just above for this same run, so placeOf finds the player and place is
    // dereferenced without a test.
    return {
        {"record", {{"score", entry.Score}, {"ranking", place->first}, {"trycount", entry.Tries}}},
        {"btreward", m_settings.battleReward},
    };
}

void RaidBoard::SetNick(const std::string& uuid, const std::string& nick)
{
    m_database.SetRaidNick(uuid, nick);
}

// The common gate of Reward and Claim: the last finished run, its calculation time over, with an
// entry of the player.
std::pair<RaidBoard::Season, std::pair<std::int32_t, RaidBoard::Entry>> RaidBoard::rewardedRun(
    const std::string& uuid, const std::string& raidName, std::int64_t now) const
{
    const Season last = LastFinished(type(raidName), now);
    if (!IsCalculated(last, now)) {
        throw RaidRefusal("the raid's results are being calculated");
    }
    const auto place = placeOf(uuid, last, now);
    if (!place) {
        throw RaidRefusal("the player did not try the last run of that raid");
    }
    return {last, *place};
}

nlohmann::json RaidBoard::Reward(const std::string& uuid, const std::string& raidName, std::int64_t now) const
{
    const auto [run, place] = rewardedRun(uuid, raidName, now);
    // Cannot be zero, since rewardedRun has just found the player in these standings.
    const std::int64_t players = static_cast<std::int64_t>(standings(run, now).size());
    // The share of players at or above the player's place, in whole percent, at least 1.
    const std::int64_t ratio = std::max<std::int64_t>(1, place.first * 100 / players);
    // The conditional yields a temporary, which this reference keeps alive to the end of the
    // method.
    const nlohmann::json& tries
        = m_settings.rewards.contains("try") ? m_settings.rewards["try"] : nlohmann::json::object();
    return {
        {"reward",
            {{"ranking", rewardRow(m_settings.rewards["ranking"], place.first, true)},
                {"try", rewardRow(tries, place.second.Tries, false)}}},
        {"record", {{"ranking", place.first}, {"ranking_ratio", ratio}, {"try", place.second.Tries}}},
    };
}

// Only records the claim and returns nothing. ClaimRaid's answer decides whether it is the first,
// so a repeated call is refused.
void RaidBoard::Claim(const std::string& uuid, const std::string& raidName, std::int64_t now)
{
    const Season run = rewardedRun(uuid, raidName, now).first;
    if (!m_database.ClaimRaid(run.Type, run.Turn, uuid)) {
        throw RaidRefusal("the reward of that run was claimed already");
    }
}

nlohmann::json RaidBoard::HighRankers(const std::string& raidName, std::int64_t now) const
{
    const std::vector<Entry> all = standings(Latest(type(raidName), now), now);
    nlohmann::json rankers = nlohmann::json::array();
    for (std::size_t row = 0; row < all.size() && row < static_cast<std::size_t>(m_settings.topRankers); ++row) {
        rankers.push_back({{"nick", all[row].Nick}, {"score", all[row].Score}});
    }
    return {{"rankers", std::move(rankers)}};
}

// row counts from 0 in the order HighRankers lists. Both rebuild the standings, so a row may name
// another player if scores changed between the calls.
nlohmann::json RaidBoard::RankerStat(const std::string& raidName, std::int64_t row, std::int64_t now) const
{
    const std::vector<Entry> all = standings(Latest(type(raidName), now), now);
    if (row < 0 || row >= static_cast<std::int64_t>(all.size()) || row >= m_settings.topRankers) {
        throw RaidRefusal("no such top ranker");
    }
    const Entry& entry = all[static_cast<std::size_t>(row)];
    nlohmann::json heroes = nlohmann::json::array();
    for (const Hero& hero : entry.Team) {
        heroes.push_back(heroJson(hero));
    }
    return {{"heros", std::move(heroes)}, {"nickname", entry.Nick}};
}

} // namespace Devserver
