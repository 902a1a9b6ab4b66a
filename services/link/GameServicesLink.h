#pragma once

#include "framework/link/IGameServicesLink.h"
#include "services/SocialManager.h"

namespace Model {

// The game-services sign-in the title scene starts, the cloud save opens its saves under and the dungeon reports its
// floors and the achievements their levels to.
class GameServicesLink final : public QMModel::IGameServicesLink {
public:
    void Connect() override { m_social.Connect(); }
    bool IsSignedIn() const override { return m_social.IsConnected(); }
    std::string PlayerId() const override { return m_social.PlayerId(); }
    void ReportDungeonFloor(int score) override { m_social.ReportDungeonFloor(score); }
    void ReportAchievement(const std::string& achievement) override { m_social.ReportAchievement(achievement); }

private:
    SocialManager m_social;
};

} // namespace Model
