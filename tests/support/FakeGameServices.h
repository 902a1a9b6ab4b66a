#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/link/IGameServicesLink.h"

namespace TestSupport {

// A game-services account that is signed in (or not, as a test sets it) and tells of each floor and achievement
// reported; it is installed for its own lifetime.
class FakeGameServices final : public QMModel::IGameServicesLink {
public:
    FakeGameServices() = default;
    explicit FakeGameServices(std::function<void(int score)> onReport)
        : m_onReport(std::move(onReport))
    {
    }

    bool signedIn = true;
    std::string playerId = "g-player-1";
    int connects = 0;
    // The achievements reported, in order.
    std::vector<std::string> achievements;

    void Connect() override { ++connects; }
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerId() const override { return signedIn ? playerId : std::string(); }
    void ReportDungeonFloor(int score) override
    {
        if (m_onReport) {
            m_onReport(score);
        }
    }

    void ReportAchievement(const std::string& achievement) override { achievements.push_back(achievement); }

private:
    std::function<void(int score)> m_onReport;
    QMModel::LinkUse<QMModel::IGameServicesLink, QMModel::NullGameServicesLink> m_use{QMModel::GameServicesLink, *this};
};

} // namespace TestSupport
