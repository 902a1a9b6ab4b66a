#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

class IBattleHero;

// What the dungeon needs of the world raid: its fight (which the class skills and the hero views respect), and
// its tickets, which the dungeon's kills may drop.
class IDungeonRaidLink {
public:
    // WorldRaidBattleModel.IsFighting.
    virtual bool IsRaidFighting() const = 0;
    // WorldRaidModel.CanGetTicket, GetTicketRatio (percent) and GetTicket(quantity).
    virtual bool CanGetRaidTicket() const = 0;
    virtual float RaidTicketRatio() const = 0;
    virtual void GetRaidTicket(int quantity) = 0;
    // WorldRaidBattleModel.AddHero, with the hero's figure moved into the raid's skeleton layer.
    virtual void RaidAddHero(IBattleHero& hero) = 0;

protected:
    ~IDungeonRaidLink() = default;
};

class NullDungeonRaidLink final : public IDungeonRaidLink, QMModel::NullLink {
public:
    NullDungeonRaidLink()
        : NullLink("The world raid")
    {
    }
    bool IsRaidFighting() const override
    {
        Absent();
        return false;
    }
    bool CanGetRaidTicket() const override
    {
        Absent();
        return false;
    }
    float RaidTicketRatio() const override
    {
        Absent();
        return 0;
    }
    void GetRaidTicket(int) override { Absent(); }
    void RaidAddHero(IBattleHero&) override { Absent(); }
};

inline QMModel::LinkSlot<IDungeonRaidLink, NullDungeonRaidLink> DungeonRaidLink{"dungeon.IDungeonRaidLink"};

} // namespace Model
