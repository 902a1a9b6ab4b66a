/*
 * Answers the game's sign-in, coupon, reward, ranking and cloud-save calls over HTTP. Register
 * ties each route to a handler wrapped by guarded, and a handler rejects bad input by throwing
 * Refusal, which guarded turns into a status and a reason. The POST handlers run parseBody first,
 * then identify or knownPlayer, then read their own fields, and change stored data last, so a
 * refused request leaves it as it was. Outcomes such as a coupon that gives nothing or a save that
 * is too short are no refusals: they go out with status 200 and a "result" code.
 */
#include "devserver/GameServices.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Devserver {
namespace {

using Json = nlohmann::json;

// The text limits count bytes, not characters, since they are compared with std::string::size.
constexpr std::size_t TextLimit = 256;
constexpr std::size_t TokenLimit = 4096;
// Applies to the decoded image, not to its Base64 text: 524288 bytes take 699052 characters, which
// still fits in SaveBodyLimit, so an image slightly too large reaches its own check.
constexpr std::size_t SaveImageLimit = 512 * 1024;

// A request the services refuse: its status and the short reason sent back.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& reason)
        : std::runtime_error(reason)
        , status(status)
    {
    }
    int status;
};

// Checks the size and the media type before parsing, so neither an oversized nor a mislabelled
// body costs a parse. Each handler passes its own limit, because the limit set on the server has
// to leave room for a save.
Json parseBody(const httplib::Request& request, std::size_t limit)
{
    if (request.body.size() > limit) {
        throw Refusal(413, "request too large");
    }
    if (!IsJsonMediaType(request.get_header_value("Content-Type"))) {
        throw Refusal(415, "expected application/json");
    }
    // With exceptions turned off a syntax error comes back as a discarded value; a thrown one
    // would reach guarded as an ordinary exception and be answered 500 instead of 400.
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded()) {
        throw Refusal(400, "body is not JSON");
    }
    // A bare 5 or an array is valid JSON too, but the field readers look values up by key.
    if (!body.is_object()) {
        throw Refusal(400, "body is not a JSON object");
    }
    return body;
}

// A missing optional field and one sent as "" both return an empty string, so a caller that must
// tell them apart has to ask the body itself, as identify does. A JSON null is not a string and is
// refused even where the field is optional.
std::string text(const Json& body, const char* key, std::size_t limit, bool required = true)
{
    const auto found = body.find(key);
    if (found == body.end()) {
        if (required) {
            throw Refusal(400, std::string("missing ") + key);
        }
        return {};
    }
    if (!found->is_string()) {
        throw Refusal(400, std::string(key) + " must be a text");
    }
    const std::string value = found->get<std::string>();
    if (value.size() > limit) {
        throw Refusal(400, std::string(key) + " is too long");
    }
    return value;
}

// Reads a whole number from 0 to the top of int64. A value written as 1.0 is a floating-point
// number to the parser and is refused.
std::int64_t number(const Json& body, const char* key)
{
    const auto found = body.find(key);
    if (found == body.end()) {
        throw Refusal(400, std::string("missing ") + key);
    }
    if (!found->is_number_integer()) {
        throw Refusal(400, std::string(key) + " must be an integer");
    }
    // An unsigned value above the int64 range wraps to a negative one here, 18446744073709551615
    // to -1 for example, so the test below refuses it as well.
    const std::int64_t value = found->get<std::int64_t>();
    if (value < 0) {
        throw Refusal(400, std::string(key) + " must not be negative");
    }
    return value;
}

// The identification every body opens with; returns the player id, empty when the body carries none.
std::string identify(const Json& body, ServicesDatabase& database)
{
    if (text(body, "app", TextLimit) != GameServices::AppName) {
        throw Refusal(400, "unknown app");
    }
    if (text(body, "os", TextLimit) != "and") {
        throw Refusal(400, "unknown os");
    }
    (void)text(body, "AppVersion", TextLimit);
    const std::string uuid = text(body, "uuid", TextLimit, false);
    // Asks whether the key is present, not whether the text is empty, so an empty id that was sent
    // is looked up like any other.
    if (body.contains("uuid") && !database.IsPlayer(uuid)) {
        throw Refusal(403, "unknown player id");
    }
    return uuid;
}

// For calls that act on an existing player. identify lets a body without an id through because a
// first sign-in has none yet; here that is refused.
std::string knownPlayer(const Json& body, ServicesDatabase& database)
{
    const std::string uuid = identify(body, database);
    if (uuid.empty()) {
        throw Refusal(403, "a player id is needed");
    }
    return uuid;
}

// Upper-case digits fail as well, so one id cannot be stored under two spellings.
bool isAccessId(const std::string& id)
{
    if (id.size() != 40) {
        return false;
    }
    for (const char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string accessId(const std::string& id)
{
    if (!isAccessId(id)) {
        throw Refusal(400, "accessId must be 40 lower-case hex digits");
    }
    return id;
}

void reply(httplib::Response& response, const Json& body)
{
    response.status = 200;
    response.set_content(body.dump(), "application/json");
}

// Runs a handler and turns a refusal into its status and reason.
httplib::Server::Handler guarded(std::function<void(const httplib::Request&, httplib::Response&)> handler)
{
    // The handler is moved into the returned closure, which owns it for as long as the server
    // keeps the route.
    return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        try {
            handler(request, response);
        } catch (const Refusal& refusal) {
            // Refusal is itself a std::exception, so its clause must stay ahead of the general
            // one, or each refusal would be answered as a 500.
            response.status = refusal.status;
            response.set_content(refusal.what(), "text/plain");
        } catch (const std::exception&) {
            // Reached for instance when stored JSON does not parse; the exception's own text is
            // not sent to the client.
            response.status = 500;
            response.set_content("internal error", "text/plain");
        }
    };
}

// Wall-clock time rather than a steady clock, because sign hands it to the database as a player's
// start and longestPlayTime measures from a stored start, perhaps after a restart.
std::int64_t nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// Works out the decoded length without decoding. Empty text is refused, and decodedSize is written
// only when the answer is true.
bool IsBase64(const std::string& text, std::size_t& decodedSize)
{
    if (text.empty() || text.size() % 4 != 0) {
        return false;
    }
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alphabet
            = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (c == '=') {
            // Padding only at the very end, at most two.
            if (i + 2 < text.size()) {
                return false;
            }
            // Once one padding sign is counted, any other character fails the branch below, so
            // "QQ=Q" is refused; "Q===" already fails above, its first sign standing three places
            // from the end.
            ++padding;
        } else if (!alphabet || padding > 0) {
            return false;
        }
    }
    // Four characters carry three bytes and each padding sign takes one away: "QUJD" gives 3,
    // "QQ==" gives 4 / 4 * 3 - 2 = 1.
    decodedSize = text.size() / 4 * 3 - padding;
    return true;
}

bool IsJsonMediaType(const std::string& contentType)
{
    // The media type is what stands before any parameter ("; charset=utf-8"), without spaces, in any case.
    const std::string type = contentType.substr(0, contentType.find(';'));
    const std::size_t first = type.find_first_not_of(" \t");
    const std::size_t last = type.find_last_not_of(" \t");
    // An empty or blank type must leave here, since taking a substring from npos would throw.
    if (first == std::string::npos) {
        return false;
    }
    static constexpr std::string_view Json = "application/json";
    const std::string_view bare = std::string_view(type).substr(first, last - first + 1);
    // The lengths are compared first because this form of std::equal reads as many characters from
    // the second range as the first one has.
    return bare.size() == Json.size() && std::equal(bare.begin(), bare.end(), Json.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// Compares part by part and stops at the first difference: "1.2.10" against "1.10" finds 1 = 1,
// then 2 < 10, and returns -1. "1.2" and "1.2.0" are equal.
int CompareVersions(const std::string& a, const std::string& b)
{
    const auto part = [](const std::string& v, std::size_t& at) {
        long value = 0;
        while (at < v.size() && v[at] != '.') {
            // Characters other than digits are skipped. A digit is added only while the value is
            // below 100000000, so a part ends at 999999999 at most, which fits even a 32-bit long;
            // further digits are ignored.
            value = v[at] >= '0' && v[at] <= '9' && value < 100000000 ? value * 10 + (v[at] - '0') : value;
            ++at;
        }
        // Steps over the dot. After the last part this leaves the position one past the end, so
        // the loops must test with < and not with !=.
        ++at;
        return value;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        const long x = i < a.size() ? part(a, i) : 0;
        const long y = j < b.size() ? part(b, j) : 0;
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

GameServices::GameServices(ServicesDatabase& database)
    : m_database(database)
{
}

// The handlers capture this, so the object must outlive the server's use of the routes.
void GameServices::Register(httplib::Server& server)
{
    const auto bind = [this](void (GameServices::*handler)(const httplib::Request&, httplib::Response&)) {
        return guarded([this, handler](const httplib::Request& q, httplib::Response& r) { (this->*handler)(q, r); });
    };
    server.Post("/sign/sign", bind(&GameServices::sign));
    server.Post("/sign/coupon", bind(&GameServices::coupon));
    server.Post("/sign/hasautoreward", bind(&GameServices::hasAutoReward));
    server.Post("/sign/autoreward", bind(&GameServices::autoReward));
    server.Post("/prod/save", bind(&GameServices::uploadSave));
    server.Get("/prod/save", bind(&GameServices::downloadSave));
    // The board's name is both the end of the route and the key its scores are kept under. The
    // lambdas copy it, as the loop variable is gone after each pass.
    for (const std::string board : {"dungeon", "tower"}) {
        server.Get("/prod/" + board,
            guarded([this, board](const httplib::Request& q, httplib::Response& r) { rank(board, q, r); }));
        server.Post("/prod/" + board,
            guarded([this, board](const httplib::Request& q, httplib::Response& r) { postScore(board, q, r); }));
    }
    // Bigger bodies are cut off before they are read whole.
    server.set_payload_max_length(SaveBodyLimit + 1);
}

// Serves both the first sign-in, which makes a player, and later ones, which refresh the stored
// token and country. The reply carries the id either way.
void GameServices::sign(const httplib::Request& request, httplib::Response& response)
{
    const Json body = parseBody(request, SmallBodyLimit);
    std::string uuid = identify(body, m_database);
    const std::string token = text(body, "token", TokenLimit);
    const std::string country = text(body, "country", TextLimit);
    if (uuid.empty()) {
        // Asked only when a player would be made, and after the fields are checked, so neither
        // returning players nor malformed bodies use up a client's allowance.
        if (!m_newPlayers.Allow(request.remote_addr, nowSeconds())) {
            throw Refusal(429, "too many new players from this client; try again later");
        }
        uuid = m_database.NewPlayer(token, country, nowSeconds());
    } else {
        m_database.UpdatePlayer(uuid, token, country);
    }
    reply(response,
        Json{{"uuid", uuid}, {"time", nowSeconds()}, {"purchased", 0}, {"admob_ingame_for_free_user", 300},
            {"bigbanner_ingame_for_free_user", 600}, {"package_ingame_show_free_user", 900},
            {"admob_startup_for_free_user", 0}, {"bigbanner_startup_for_free_user", 0}});
}

void GameServices::coupon(const httplib::Request& request, httplib::Response& response)
{
    const Json body = parseBody(request, SmallBodyLimit);
    const std::string uuid = knownPlayer(body, m_database);
    const std::string code = text(body, "CouponCode", 64);
    if (code.empty()) {
        throw Refusal(400, "CouponCode is empty");
    }
    const std::optional<std::string> reward = m_database.Redeem(code, uuid);
    // No reward means the code gave this player nothing; that is result 0 with status 200, not a
    // refusal.
    if (!reward) {
        reply(response, Json{{"result", 0}});
        return;
    }
    Json answer = Json::parse(*reward);
    // The result is written into the reward itself, so a stored reward has to be a JSON object,
    // and a "result" key of its own would be replaced.
    answer["result"] = 1;
    reply(response, answer);
}

// Asks for the same list as autoReward but sends only whether it holds anything.
void GameServices::hasAutoReward(const httplib::Request& request, httplib::Response& response)
{
    const Json body = parseBody(request, SmallBodyLimit);
    const std::string uuid = knownPlayer(body, m_database);
    reply(response, Json{{"hasReward", m_database.PendingRewards(uuid).empty() ? 0 : 1}});
}

void GameServices::autoReward(const httplib::Request& request, httplib::Response& response)
{
    const Json body = parseBody(request, SmallBodyLimit);
    const std::string uuid = knownPlayer(body, m_database);
    reply(response, Json{{"rewards", m_database.PendingRewards(uuid)}});
}

void GameServices::rank(const std::string& board, const httplib::Request& request, httplib::Response& response)
{
    if (!request.has_param("score")) {
        throw Refusal(400, "missing score");
    }
    // The tests below run left to right, and std::stoll is reached only by one to ten digits, so
    // it cannot throw. 9999999999 passes the length test but exceeds ScoreLimit and is refused.
    const std::string score = request.get_param_value("score");
    // Digits only: no sign, no fraction, no blank; ten digits at most, so the value cannot overflow.
    if (score.empty() || score.size() > 10
        || !std::all_of(score.begin(), score.end(), [](unsigned char c) { return std::isdigit(c) != 0; })
        || std::stoll(score) > ScoreLimit) {
        throw Refusal(400, "score must be a non-negative integer");
    }
    reply(response, Json{{"result", 0}, {"ranking", m_database.ScoresAbove(board, std::stoll(score))}});
}

void GameServices::postScore(const std::string& board, const httplib::Request& request, httplib::Response& response)
{
    const Json body = parseBody(request, SmallBodyLimit);
    const std::string uuid = knownPlayer(body, m_database);
    const std::int64_t score = number(body, "score");
    if (score > ScoreLimit) {
        throw Refusal(400, "score is too large");
    }
    // The rank is counted from the score KeepBestScore returns, not from the one just sent.
    const std::int64_t best = m_database.KeepBestScore(board, uuid, score);
    reply(response, Json{{"result", 0}, {"ranking", m_database.ScoresAbove(board, best)}});
}

void GameServices::uploadSave(const httplib::Request& request, httplib::Response& response)
{
    const Json body = parseBody(request, SaveBodyLimit);
    const std::string uuid = knownPlayer(body, m_database);
    const std::string id = accessId(text(body, "accessId", TextLimit));
    ServicesDatabase::CloudSave save;
    save.PlayTime = number(body, "playTime");
    // Bounds the claim by the age of the account, because a larger play time wins over a stored
    // save below.
    if (save.PlayTime > longestPlayTime(uuid)) {
        throw Refusal(400, "playTime is longer than the player's account has existed");
    }
    save.MaxLevel = number(body, "maxLevel");
    save.AppVersion = text(body, "AppVersion", TextLimit);
    const std::string force = text(body, "force", TextLimit);
    // A text, not a number or a boolean. "1" lifts only the play-time comparison below; the
    // ownership check still holds.
    if (force != "0" && force != "1") {
        throw Refusal(400, "force must be \"0\" or \"1\"");
    }
    save.Bytes = text(body, "bytes", SaveBodyLimit);
    // The length is computed from the text, so the image is never decoded here; the bytes are
    // stored as Base64.
    std::size_t decoded = 0;
    if (!IsBase64(save.Bytes, decoded)) {
        throw Refusal(400, "bytes must be Base64");
    }
    if (decoded > SaveImageLimit) {
        throw Refusal(413, "save image too large");
    }
    (void)text(body, "token", TokenLimit);
    const std::optional<ServicesDatabase::CloudSave> stored = m_database.FindSave(id);
    // An access id belongs to the player who stored under it first; a save kept before owners were is claimed.
    if (stored && !stored->Owner.empty() && stored->Owner != uuid) {
        throw Refusal(403, "this save belongs to another player");
    }
    // Set on each upload, so a save without an owner gets one once it is written back.
    save.Owner = uuid;
    // An upload from a device that played less would overwrite the longer game, unless the player insists.
    if (stored && stored->PlayTime > save.PlayTime && force != "1") {
        // The stored save stays as it is. With 5000 seconds stored, an upload of 3000 ends here
        // unless force is "1", while one of exactly 5000 replaces the save.
        reply(response, Json{{"result", -2}});
        return;
    }
    m_database.PutSave(id, save);
    reply(response, Json{{"result", 0}});
}

std::int64_t GameServices::longestPlayTime(const std::string& uuid)
{
    // A day of grace for clocks that disagree and for headless games, which play faster than real time.
    constexpr std::int64_t Grace = 24 * 3600;
    const std::int64_t now = nowSeconds();
    // A player kept before starts were could have played since 1970 at most.
    const std::int64_t since = m_database.PlayerSince(uuid).value_or(0);
    // An account an hour old may claim 3600 + 86400 = 90000 seconds. A start later than now, as
    // after the clock was set back, counts as zero age and leaves the day of grace.
    return std::max<std::int64_t>(0, now - since) + Grace;
}

// Picks the save by access id and answers in a fixed order: -1 when there is nothing this version
// can load, -2 when the stored bytes are not Base64, -3 when the device has played longer, and 0
// with the bytes otherwise.
void GameServices::downloadSave(const httplib::Request& request, httplib::Response& response)
{
    const auto param = [&request](const char* name) {
        if (!request.has_param(name)) {
            throw Refusal(400, std::string("missing ") + name);
        }
        const std::string value = request.get_param_value(name);
        if (value.size() > TokenLimit) {
            throw Refusal(400, std::string(name) + " is too long");
        }
        return value;
    };
    if (param("appName") != AppName) {
        throw Refusal(400, "unknown app");
    }
    const std::string appVersion = param("appVersion");
    const std::string id = accessId(param("accessId"));
    (void)param("token");
    const std::string playTimeText = param("playTime");
    std::int64_t playTime = 0;
    std::size_t used = 0;
    try {
        // used receives how many characters were read, so "12s" yields 2 of 3 and is refused
        // below; a value out of range throws and ends the same way.
        playTime = std::stoll(playTimeText, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != playTimeText.size() || playTime < 0) {
        throw Refusal(400, "playTime must be a whole number of seconds");
    }
    const std::optional<ServicesDatabase::CloudSave> stored = m_database.FindSave(id);
    // Nothing stored, or stored by a newer game than this one: nothing this game can load.
    if (!stored || CompareVersions(stored->AppVersion, appVersion) > 0) {
        reply(response, Json{{"result", -1}});
        return;
    }
    std::size_t decoded = 0;
    // Only the verdict matters here; the decoded length is required by the call but not used.
    if (!IsBase64(stored->Bytes, decoded)) {
        reply(response, Json{{"result", -2}});
        return;
    }
    // The cloud holds a shorter game than the device: loading it would take the player back.
    if (stored->PlayTime < playTime) {
        reply(response, Json{{"result", -3}});
        return;
    }
    reply(response, Json{{"result", 0}, {"bytes", stored->Bytes}});
}

} // namespace Devserver
