#pragma once

#include "dungeon/link/IDungeonRaidLink.h"

namespace Model {

// The world raid for the dungeon: the raid tickets its kills may drop, and the clones its skills make in a raid
// fight, which join that fight.
class RaidDungeonLink final : public IDungeonRaidLink {
public:
    // The sorting layer in which the raid draws its heroes' figures.
    static constexpr const char* SkeletonLayer = "Skeleton";

    bool CanGetRaidTicket() const override;
    float RaidTicketRatio() const override;
    void GetRaidTicket(int quantity) override;
    void RaidAddHero(IBattleHero& hero) override;
};

} // namespace Model
