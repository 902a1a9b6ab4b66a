/*
 * Keeps the sign-in state that Connect's answer sets and drops reports made without it; they are
 * not queued for later.
 */
#include "services/SocialManager.h"

#include "platform/config/Settings.h"
#include "platform/gameservices/GameServicesAccount.h"
#include "platform/log/Log.h"
#include "platform/text/StringFormat.h"

namespace Model {

void SocialManager::Connect()
{
    Platform::Log::Info("SocialManager : connecting to the game services");
    Platform::GameServicesAccount::Instance().Authenticate([this](const Platform::GameServicesAccount::SignIn& answer) {
        // A success without a player id counts as not signed in, and a failed answer also clears
        // an earlier id. The callback writes through this, so the manager has to exist when the
        // answer comes.
        m_bIsSigned = answer.succeeded && !answer.playerId.empty();
        m_playerId = m_bIsSigned ? answer.playerId : std::string();
        Platform::Log::Info(Platform::StringFormat::Format(
            "SocialManager : Succeed = {0}, id = {1}", {m_bIsSigned, Shortened(m_playerId)}));
    });
}

void SocialManager::ReportDungeonFloor(std::int64_t score)
{
    if (m_bIsSigned) {
        Platform::GameServicesAccount::Instance().ReportScore(
            Platform::Settings::Instance().GetString(FloorLeaderboardSetting), score);
    }
}

void SocialManager::ReportAchievement(const std::string& achievement)
{
    if (m_bIsSigned) {
        Platform::GameServicesAccount::Instance().CompleteAchievement(achievement);
    }
}

std::string SocialManager::Shortened(const std::string& playerId)
{
    constexpr std::size_t Shown = 4;
    // Four characters would be half or more of so short an id, so eight become eight stars, while
    // nine show four and dots.
    if (playerId.size() <= Shown * 2) {
        return std::string(playerId.size(), '*');
    }
    return playerId.substr(0, Shown) + "...";
}

} // namespace Model
