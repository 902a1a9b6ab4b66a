#pragma once

#include <cstdint>
#include <string>

#include "framework/link/LinkSlot.h"
#include "framework/model/Util.h"

namespace QMModel {

// What the framework reads of the player's saved record, which the game data keeps: the player id the requests
// carry, and the figures the cloud save sends and waits for.
class IPlayerRecordLink {
public:
    // Util::UnknownPlayerId while the player has no id.
    virtual std::string PlayerId() const = 0;
    // Keeps a new player id and saves the game at once.
    virtual void StorePlayerIdAndSave(std::string id) = 0;
    // Total play time in whole seconds.
    virtual std::int64_t PlayTimeSeconds() const = 0;
    // The highest normal dungeon floor.
    virtual std::int32_t MaxLevel() const = 0;
    // The periodic cloud upload waits for this.
    virtual bool IsTutorialFinished() const = 0;

protected:
    ~IPlayerRecordLink() = default;
};

class NullPlayerRecordLink final : public IPlayerRecordLink, NullLink {
public:
    NullPlayerRecordLink()
        : NullLink("The game's saved records")
    {
    }
    std::string PlayerId() const override
    {
        Absent();
        return std::string(Util::UnknownPlayerId);
    }
    void StorePlayerIdAndSave(std::string) override { Absent(); }
    std::int64_t PlayTimeSeconds() const override
    {
        Absent();
        return 0;
    }
    std::int32_t MaxLevel() const override
    {
        Absent();
        return 0;
    }
    bool IsTutorialFinished() const override
    {
        Absent();
        return false;
    }
};

inline LinkSlot<IPlayerRecordLink, NullPlayerRecordLink> PlayerRecordLink{"framework.IPlayerRecordLink"};

} // namespace QMModel
