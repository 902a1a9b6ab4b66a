#pragma once

#include <string>

#include "framework/link/LinkSlot.h"

namespace QMModel {

// The platform's game-services account (sign-in, player id, leaderboards, achievements), which the online services
// provide. The title scene starts the sign-in, the cloud save opens the player's save under the account's id, the
// dungeon reports its floors to the leaderboard and the achievements their completed levels.
class IGameServicesLink {
public:
    // Starts the sign-in; its answer arrives later by itself.
    virtual void Connect() = 0;
    virtual bool IsSignedIn() const = 0;
    // The account's player id; empty when not signed in.
    virtual std::string PlayerId() const = 0;
    // The dungeon-floor leaderboard; reported only while signed in.
    virtual void ReportDungeonFloor(int score) = 0;
    // A platform achievement completed; reported only while signed in.
    virtual void ReportAchievement(const std::string& achievement) = 0;

protected:
    ~IGameServicesLink() = default;
};

class NullGameServicesLink final : public IGameServicesLink, NullLink {
public:
    NullGameServicesLink()
        : NullLink("The game-services sign-in")
    {
    }
    void Connect() override { Absent(); }
    bool IsSignedIn() const override
    {
        Absent();
        return false;
    }
    std::string PlayerId() const override
    {
        Absent();
        return {};
    }
    void ReportDungeonFloor(int) override { Absent(); }
    void ReportAchievement(const std::string&) override { Absent(); }
};

inline LinkSlot<IGameServicesLink, NullGameServicesLink> GameServicesLink{"framework.IGameServicesLink"};

} // namespace QMModel
