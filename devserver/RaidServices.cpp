/*
 * Turns HTTP requests into calls on the raid board and its answers into JSON replies. Register
 * binds the routes to the private handlers through guarded, which adds the result field and maps
 * exceptions to replies. A handler first checks the request with queryPlayer or postBody and the
 * small readers at the top, which throw RaidRefusal on bad input. It then takes m_mutex and makes
 * its board call with the current time. The board does no locking of its own, so the mutex must be
 * held for each call to it, and it also guards the replaceable clock.
 */
#include "devserver/RaidServices.h"

#include <chrono>
#include <limits>

#include "devserver/GameServices.h"

namespace Devserver {
namespace {

using Json = nlohmann::json;

// The limit counts bytes, not characters, and an empty text passes. A caller that needs more, such
// as a known player or a valid nickname, checks that itself.
std::string text(const Json& body, const char* key, std::size_t limit = RaidServices::TextLimit)
{
    const auto found = body.find(key);
    if (found == body.end() || !found->is_string()) {
        throw RaidRefusal(std::string(key) + " must be a text");
    }
    std::string value = found->get<std::string>();
    if (value.size() > limit) {
        throw RaidRefusal(std::string(key) + " is too long");
    }
    return value;
}

// Reads a whole number within [least, most], both ends included. A value written as 5.0 is
// refused, because the JSON library keeps it as a float. The upper bound must not be negative,
// since it is cast to unsigned for the first comparison.
std::int64_t integer(const Json& body, const char* key, std::int64_t least, std::int64_t most)
{
    const auto found = body.find(key);
    if (found == body.end() || !found->is_number_integer()) {
        throw RaidRefusal(std::string(key) + " must be an integer");
    }
    // A number above int64 reads as unsigned.
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > static_cast<std::uint64_t>(most)) {
        throw RaidRefusal(std::string(key) + " is out of range");
    }
    const std::int64_t value = found->get<std::int64_t>();
    if (value < least || value > most) {
        throw RaidRefusal(std::string(key) + " is out of range");
    }
    return value;
}

// A repeated parameter is refused rather than resolved to its first value, so a query can't name
// two players or two raids.
std::string queryText(const httplib::Request& request, const char* key)
{
    if (!request.has_param(key) || request.get_param_value_count(key) != 1) {
        throw RaidRefusal(std::string(key) + " must be given once");
    }
    std::string value = request.get_param_value(key);
    if (value.size() > RaidServices::TextLimit) {
        throw RaidRefusal(std::string(key) + " is too long");
    }
    return value;
}

bool isHeroClass(std::int64_t heroClass)
{
    // Class 22 is the one gap in 0 to 30, which the plain range check in heroes lets through.
    return (heroClass >= 0 && heroClass <= 21) || (heroClass >= 23 && heroClass <= 30);
}

std::vector<RaidBoard::Hero> heroes(const Json& body)
{
    const auto found = body.find("heros");
    if (found == body.end() || !found->is_array()) {
        throw RaidRefusal("heros must be a list");
    }
    // The size is checked before any hero is read, so an oversized list costs no further work.
    if (found->size() < RaidServices::LeastHeroes || found->size() > RaidServices::MostHeroes) {
        throw RaidRefusal("a raid team has 3 to 52 heroes");
    }
    std::vector<RaidBoard::Hero> team;
    for (const Json& hero : *found) {
        if (!hero.is_object()) {
            throw RaidRefusal("a hero must be an object");
        }
        // The braces evaluate left to right, so the refusal names the first bad field in this
        // order. With StatLimit at 9e16, even 52 full values add up to 4.68e18, which still fits
        // an int64.
        RaidBoard::Hero made{integer(hero, "Class", 0, 30), integer(hero, "Grade", 0, 11),
            integer(hero, "Damage", 0, RaidServices::StatLimit), integer(hero, "HP", 0, RaidServices::StatLimit)};
        if (!isHeroClass(made.Class)) {
            throw RaidRefusal("unknown hero class");
        }
        // Grades are 0, 1, 10 and 11, and classes 23 to 30 have grade 0 alone. Class 5 with grade
        // 10 passes; class 25 with grade 1 does not.
        const bool knownGrade = made.Grade == 0 || made.Grade == 1 || made.Grade == 10 || made.Grade == 11;
        if (!knownGrade || (made.Class > 22 && made.Grade != 0)) {
            throw RaidRefusal("unknown hero grade");
        }
        team.push_back(made);
    }
    return team;
}

} // namespace

// Decodes the UTF-8 by hand, one code point per round, and stops at the first malformed or
// forbidden one. The limit counts code points, so 16 four-byte characters (64 bytes) pass, while a
// combining mark counts as a character of its own. An empty nickname fails at the final count.
bool IsRaidNickname(const std::string& nick)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < nick.size();) {
        const auto lead = static_cast<unsigned char>(nick[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an invalid lead.
        const std::size_t length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6               ? 2
            : (lead >> 4) == 0xE               ? 3
            : (lead >> 3) == 0x1E              ? 4
                                               : 0;
        // A sequence cut off by the end of the text is refused here, which keeps the reads of
        // nick[i + k] below in bounds.
        if (length == 0 || i + length > nick.size()) {
            return false;
        }
        // The shift leaves just the lead's payload bits: 5, 4 or 3 for lengths 2, 3 and 4. For the
        // bytes C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(nick[i + k]);
            if ((next >> 6) != 0x2) {
                return false;
            }
            code = code << 6 | (next & 0x3F);
        }
        // Smallest code point for each length, indexed by length. It refuses overlong forms: C0 80
        // decodes to 0, which is below 0x80. Surrogates and values past 0x10FFFF are no characters
        // either.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        // Besides both control ranges, this refuses the Unicode line and paragraph separators,
        // which would also break a line.
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029) {
            return false;
        }
        i += length;
        ++characters;
    }
    return characters >= 1 && characters <= RaidServices::NickLimit;
}

// The database is kept by reference here, so it must outlive this object.
RaidServices::RaidServices(ServicesDatabase& database, RaidSettings settings)
    : m_database(database)
    , m_board(database, std::move(settings))
{
}

void RaidServices::SetClock(Clock clock)
{
    // Requests read m_clock under the same mutex, so a clock can be swapped while the server is
    // running.
    const std::lock_guard lock(m_mutex);
    m_clock = std::move(clock);
}

// Call with m_mutex held, since it reads m_clock. It can't take the lock itself: the callers
// already hold it and the mutex is not recursive. A clock that called back into SetClock would
// deadlock for the same reason.
std::int64_t RaidServices::now() const
{
    if (m_clock) {
        return m_clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

RaidServices::Handler RaidServices::guarded(std::function<Json(const httplib::Request&)> call)
{
    // The handler captures this, so the object must outlive the server it is registered with.
    return [this, call = std::move(call)](const httplib::Request& request, httplib::Response& response) {
        Json answer;
        try {
            answer = call(request);
            // Added after the call, so handlers return just their own fields, and an empty object
            // becomes {"result":0}.
            answer["result"] = 0;
        } catch (const RaidRefusal& refusal) {
            answer = {{"result", 1}, {"reason", refusal.what()}};
        } catch (const std::exception&) {
            response.status = 500;
            response.set_content("internal error", "text/plain");
            return;
        }
        response.status = 200;
        response.set_content(answer.dump(), "application/json");
    };
}

void RaidServices::Register(httplib::Server& server)
{
    // Both prefixes lead to the same object, so a score uploaded under one is seen under the
    // other.
    for (const std::string stage : {"/prod", "/dev"}) {
        const std::string base = stage + "/raid/world/";
        server.Get(base + "getinfo", guarded([this](const auto& r) { return getInfo(r); }));
        server.Get(base + "battle", guarded([this](const auto& r) { return battleToken(r); }));
        server.Post(base + "battle", guarded([this](const auto& r) { return uploadScore(r); }));
        server.Post(base + "nick", guarded([this](const auto& r) { return nick(r); }));
        server.Get(base + "reward", guarded([this](const auto& r) { return reward(r); }));
        server.Post(base + "reward", guarded([this](const auto& r) { return claimReward(r); }));
        server.Get(base + "highranker", guarded([this](const auto& r) { return highRankers(r); }));
        server.Get(base + "rankerstat", guarded([this](const auto& r) { return rankerStat(r); }));
    }
}

std::string RaidServices::queryPlayer(const httplib::Request& request)
{
    if (queryText(request, "app") != AppName) {
        throw RaidRefusal("unknown app");
    }
    (void)queryText(request, "locale");
    std::string uuid = queryText(request, "uuid");
    if (!m_database.IsPlayer(uuid)) {
        throw RaidRefusal("unknown player");
    }
    return uuid;
}

// Hands the player id back through uuid, which is meaningful only when the call returns normally.
Json RaidServices::postBody(const httplib::Request& request, std::string& uuid)
{
    if (request.body.size() > BodyLimit) {
        throw RaidRefusal("request too large");
    }
    if (!IsJsonMediaType(request.get_header_value("Content-Type"))) {
        throw RaidRefusal("expected application/json");
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value and is answered
    // as a refusal instead of a 500.
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        throw RaidRefusal("body is not a JSON object");
    }
    (void)text(body, "app");
    if (text(body, "os") != "and") {
        throw RaidRefusal("unknown os");
    }
    (void)text(body, "AppVersion");
    uuid = text(body, "uuid");
    if (!m_database.IsPlayer(uuid)) {
        throw RaidRefusal("unknown player");
    }
    (void)text(body, "locale");
    return body;
}

Json RaidServices::getInfo(const httplib::Request& request)
{
    const std::string uuid = queryPlayer(request);
    const std::lock_guard lock(m_mutex);
    return {{"info", m_board.Info(uuid, now())}};
}

Json RaidServices::battleToken(const httplib::Request& request)
{
    const std::string uuid = queryPlayer(request);
    const std::string raid = queryText(request, "raid_name");
    const std::lock_guard lock(m_mutex);
    return {{"token", m_board.IssueToken(uuid, raid, now())}};
}

Json RaidServices::uploadScore(const httplib::Request& request)
{
    std::string uuid;
    const Json body = postBody(request, uuid);
    constexpr std::int64_t low = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int64_t>::max();
    // Any int64 is let through for score and key, as judging them is left to the board's Upload.
    const std::int64_t wireScore = integer(body, "score", low, high);
    const std::int64_t key = integer(body, "key", low, high);
    const std::int64_t tries = integer(body, "try_cnt", 1, 10);
    // The range above still admits 3 to 9, which are refused here. It also makes the later cast to
    // int32 lossless.
    if (tries != 1 && tries != 2 && tries != 10) {
        throw RaidRefusal("try_cnt must be 1, 2 or 10");
    }
    (void)integer(body, "gem", 0, high);
    (void)integer(body, "cgem", 0, high);
    (void)text(body, "cloud_id");
    (void)text(body, "code");
    std::vector<RaidBoard::Hero> team = heroes(body);
    const std::lock_guard lock(m_mutex);
    return m_board.Upload(uuid, wireScore, key, static_cast<std::int32_t>(tries), std::move(team), now());
}

Json RaidServices::nick(const httplib::Request& request)
{
    std::string uuid;
    const Json body = postBody(request, uuid);
    const std::string nickname = text(body, "nick");
    if (!IsRaidNickname(nickname)) {
        throw RaidRefusal("a nickname has 1 to 16 characters and no control codes");
    }
    const std::lock_guard lock(m_mutex);
    m_board.SetNick(uuid, nickname);
    return {{"nick", nickname}};
}

Json RaidServices::reward(const httplib::Request& request)
{
    const std::string uuid = queryPlayer(request);
    const std::string raid = queryText(request, "raid_name");
    const std::lock_guard lock(m_mutex);
    return m_board.Reward(uuid, raid, now());
}

Json RaidServices::claimReward(const httplib::Request& request)
{
    const std::string uuid = queryPlayer(request);
    std::string bodyUuid;
    const Json body = postBody(request, bodyUuid);
    // The claim names its player twice, in the query and in the body. Both must be the same known
    // player before anything is claimed.
    if (bodyUuid != uuid) {
        throw RaidRefusal("the query and the body name other players");
    }
    const std::string raid = text(body, "raid_name");
    const std::lock_guard lock(m_mutex);
    m_board.Claim(uuid, raid, now());
    return Json::object();
}

Json RaidServices::highRankers(const httplib::Request& request)
{
    (void)queryPlayer(request);
    const std::string raid = queryText(request, "raid_name");
    const std::lock_guard lock(m_mutex);
    return m_board.HighRankers(raid, now());
}

Json RaidServices::rankerStat(const httplib::Request& request)
{
    (void)queryPlayer(request);
    const std::string raid = queryText(request, "raid_name");
    const std::string rowText = queryText(request, "ranking");
    // At most six digits and no sign, so the value lies in 0 to 999999 and std::stoll below can't
    // throw. Whether such a row exists is left to the board.
    if (rowText.empty() || rowText.size() > 6 || rowText.find_first_not_of("0123456789") != std::string::npos) {
        throw RaidRefusal("ranking must be a row number");
    }
    const std::lock_guard lock(m_mutex);
    return m_board.RankerStat(raid, std::stoll(rowText), now());
}

} // namespace Devserver
