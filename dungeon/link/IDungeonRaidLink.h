#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

class IBattleHero;

// What the dungeon needs of the world raid: its tickets, which the dungeon's kills may drop, and its fight's heroes.
// Whether that fight runs the dungeon asks the shell's raid link.
class IDungeonRaidLink {
public:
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
