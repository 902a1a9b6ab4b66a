#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// The daily-mission kinds the dungeon counts.
enum class DailyMissionType : int {
    MonsterKill = 0,
    PlayTime = 1,
    MonsterTouch = 2,
    BossKill = 3,
    TowerClear = 4,
    RaidClear = 5,
};

// What the dungeon needs of the missions: the daily missions count its kills and touches, and the beginners'
// missions add to the gold a touch pays.
class IDungeonMissionsLink {
public:
    // DailyMissionModel.Increase(type).
    virtual void DailyMissionIncrease(DailyMissionType type) = 0;
    // BeginnersMissionModel's touch-gold bonus.
    virtual float BeginnersMissionTouchGoldBonus() const = 0;

protected:
    ~IDungeonMissionsLink() = default;
};

class NullDungeonMissionsLink final : public IDungeonMissionsLink, QMModel::NullLink {
public:
    NullDungeonMissionsLink()
        : NullLink("The mission system")
    {
    }
    void DailyMissionIncrease(DailyMissionType) override { Absent(); }
    float BeginnersMissionTouchGoldBonus() const override
    {
        Absent();
        return 0;
    }
};

inline QMModel::LinkSlot<IDungeonMissionsLink, NullDungeonMissionsLink> DungeonMissionsLink{
    "dungeon.IDungeonMissionsLink"};

} // namespace Model
