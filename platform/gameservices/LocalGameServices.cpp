/*
 * Plays the part of a game-services platform from one JSON profile on disk. Authenticate loads the
 * profile into memory and writes it back before the player counts as signed in; after that, each
 * accepted report changes the copy in memory and rewrites the whole file. Until the sign-in
 * succeeds, reports are dropped and the lists are empty. The answer to a sign-in runs before
 * Authenticate returns.
 */
#include "platform/gameservices/LocalGameServices.h"

#include <algorithm>
#include <array>
#include <exception>
#include <random>

#include "platform/crypto/Crypto.h"
#include "platform/files/LocalFileSystem.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/text/JsonText.h"

namespace Platform {
namespace {

// The id is 16 bytes, each the low eight bits of its own draw, turned into text by Crypto::Hex.
std::string newPlayerId()
{
    std::random_device entropy;
    std::array<std::uint8_t, 16> random{};
    for (auto& byte : random) {
        byte = static_cast<std::uint8_t>(entropy());
    }
    return Crypto::Hex(random);
}

bool contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

LocalGameServices::LocalGameServices(
    std::filesystem::path dataDir, bool failSignIn, std::vector<std::string> knownAchievements)
    : m_dataDir(std::move(dataDir))
    , m_failSignIn(failSignIn)
    , m_knownAchievements(std::move(knownAchievements))
{
}

void LocalGameServices::Authenticate(SignInAnswer answer)
{
    if (m_failSignIn) {
        Log::Info("Game services : the sign-in is refused (gameServices.failSignIn)");
        answer({});
        return;
    }
    // Once signed in, later calls answer from memory. A failed attempt leaves m_signedIn false, so
    // the next call loads the profile again.
    if (!m_signedIn) {
        std::optional<Profile> profile = load();
        if (!profile) {
            answer({});
            return;
        }
        // Set before store is called, because store writes m_profile.
        m_profile = std::move(*profile);
        // An id that is not kept would be another player at the next start.
        if (!store()) {
            answer({});
            return;
        }
        m_signedIn = true;
    }
    answer({true, m_profile.playerId});
}

std::optional<LocalGameServices::Profile> LocalGameServices::load() const
{
    try {
        // Constructing the file system creates the data folder if needed, so even this read-only
        // step can touch the disk.
        const LocalFileSystem files(m_dataDir);
        Profile profile;
        if (!files.Exists(ProfileFile)) {
            profile.playerId = newPlayerId();
            return profile;
        }
        const std::vector<std::uint8_t> bytes = files.Read(ProfileFile);
        const Json stored = Json::Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        profile.playerId = stored.At("playerId").AsString();
        // Thrown to the handler below, so an empty id fails the sign-in just as an unreadable file
        // does.
        if (profile.playerId.empty()) {
            throw std::runtime_error("the player id is empty");
        }
        // Only playerId is required; a profile without scores or achievements loads with none.
        if (const Json* scores = stored.Find("scores")) {
            for (const auto& [board, score] : scores->AsObject()) {
                profile.scores[board] = static_cast<std::int64_t>(score.AsDouble());
            }
        }
        if (const Json* achievements = stored.Find("achievements")) {
            for (const Json& achievement : achievements->AsArray()) {
                profile.achievements.push_back(achievement.AsString());
            }
        }
        return profile;
    } catch (const std::exception& e) {
        Log::Warning(std::string("Game services : the profile cannot be read, so the sign-in fails: ") + e.what());
        return std::nullopt;
    }
}

bool LocalGameServices::store() const
{
    // With the id ab, a score of 5 on board x and the achievement y, the text becomes
    // {"playerId":"ab","scores":{"x":5},"achievements":["y"]}.
    std::string text = "{\"playerId\":" + JsonString(m_profile.playerId) + ",\"scores\":{";
    bool first = true;
    for (const auto& [board, score] : m_profile.scores) {
        text.append(first ? "" : ",").append(JsonString(board)).append(":").append(std::to_string(score));
        first = false;
    }
    text += "},\"achievements\":[";
    first = true;
    for (const std::string& achievement : m_profile.achievements) {
        text.append(first ? "" : ",").append(JsonString(achievement));
        first = false;
    }
    text += "]}";
    try {
        LocalFileSystem(m_dataDir).WriteDurably(ProfileFile, Crypto::AsBytes(text));
        return true;
    } catch (const std::exception& e) {
        Log::Warning(std::string("Game services : the profile cannot be written: ") + e.what());
        return false;
    }
}

void LocalGameServices::ReportScore(const std::string& leaderboard, std::int64_t score)
{
    if (!m_signedIn) {
        return;
    }
    // try_emplace leaves an existing score alone and reports whether it added one. With 50 stored,
    // a report of 40 or 50 returns without a write and 70 replaces it; a board's first score is
    // kept whatever its value.
    const auto [entry, added] = m_profile.scores.try_emplace(leaderboard, score);
    if (!added && entry->second >= score) {
        return;
    }
    entry->second = score;
    store();
}

void LocalGameServices::CompleteAchievement(const std::string& achievement)
{
    // Completing an achievement twice ends here, which keeps the list free of duplicates and
    // spares a write.
    if (!m_signedIn || contains(m_profile.achievements, achievement)) {
        return;
    }
    // An empty known list turns the check off, so any id is accepted.
    if (!m_knownAchievements.empty() && !contains(m_knownAchievements, achievement)) {
        Log::Warning("Game services : no achievement " + achievement + " is known");
        return;
    }
    m_profile.achievements.push_back(achievement);
    store();
}

std::vector<GameServicesAccount::ListEntry> LocalGameServices::AchievementList() const
{
    std::vector<ListEntry> list;
    if (!m_signedIn) {
        return list;
    }
    for (const std::string& id : m_knownAchievements) {
        list.push_back({id, {}, contains(m_profile.achievements, id)});
    }
    // Loading does not check the profile against the known list, so it can hold completed ids that
    // the list lacks.
    for (const std::string& id : m_profile.achievements) {
        if (!contains(m_knownAchievements, id)) {
            list.push_back({id, {}, true});
        }
    }
    return list;
}

std::vector<GameServicesAccount::ListEntry> LocalGameServices::LeaderboardList() const
{
    std::vector<ListEntry> list;
    if (!m_signedIn) {
        return list;
    }
    // The map iterates in name order. A board is present only once it has a score, hence completed
    // is true.
    for (const auto& [board, score] : m_profile.scores) {
        list.push_back({board, std::to_string(score), true});
    }
    return list;
}

} // namespace Platform
