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
    NumberOfTypes = 6,
    // The day's total mission; never counted.
    TotalMission = 7,
};

// What the dungeon needs of the daily missions: they count its kills and touches.
class IDungeonMissionsLink {
public:
    // DailyMissionModel.Increase(type).
    virtual void DailyMissionIncrease(DailyMissionType type) = 0;

protected:
    ~IDungeonMissionsLink() = default;
};

class NullDungeonMissionsLink final : public IDungeonMissionsLink, QMModel::NullLink {
public:
    NullDungeonMissionsLink()
        : NullLink("The daily missions")
    {
    }
    void DailyMissionIncrease(DailyMissionType) override { Absent(); }
};

inline QMModel::LinkSlot<IDungeonMissionsLink, NullDungeonMissionsLink> DungeonMissionsLink{
    "dungeon.IDungeonMissionsLink"};

} // namespace Model

namespace Model {

// The beginners' missions add to the gold a touch pays.
class IDungeonBeginnersMissionsLink {
public:
    // BeginnersMissionModel's touch-gold bonus.
    virtual float BeginnersMissionTouchGoldBonus() const = 0;

protected:
    ~IDungeonBeginnersMissionsLink() = default;
};

class NullDungeonBeginnersMissionsLink final : public IDungeonBeginnersMissionsLink, QMModel::NullLink {
public:
    NullDungeonBeginnersMissionsLink()
        : NullLink("The beginners' missions")
    {
    }
    float BeginnersMissionTouchGoldBonus() const override
    {
        Absent();
        return 0;
    }
};

inline QMModel::LinkSlot<IDungeonBeginnersMissionsLink, NullDungeonBeginnersMissionsLink> DungeonBeginnersMissionsLink{
    "dungeon.IDungeonBeginnersMissionsLink"};

} // namespace Model
