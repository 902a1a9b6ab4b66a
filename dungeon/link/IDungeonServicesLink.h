#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the dungeon needs of the online services' rankings: the dungeon ranking.
class IDungeonServicesLink {
public:
    // RankingModel.PostDungeonRanking(showBadge).
    virtual void PostDungeonRanking(bool showBadge) = 0;

protected:
    ~IDungeonServicesLink() = default;
};

class NullDungeonServicesLink final : public IDungeonServicesLink, QMModel::NullLink {
public:
    NullDungeonServicesLink()
        : NullLink("The ranking service")
    {
    }
    void PostDungeonRanking(bool) override { Absent(); }
};

inline QMModel::LinkSlot<IDungeonServicesLink, NullDungeonServicesLink> DungeonServicesLink{
    "dungeon.IDungeonServicesLink"};

} // namespace Model
