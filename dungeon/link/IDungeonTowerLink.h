#pragma once

#include <cstdint>

#include "framework/link/LinkSlot.h"

namespace View {
class HeroObjectBase;
}

namespace Model {

class IBattleHero;
class IFightingState;

// What the dungeon needs of the battle tower: whether its screen is open (the dungeon's field pauses), its touch-gold
// bonus, and the class skills' calls into its fight. Whether that fight runs the dungeon asks the shell's tower link.
class IDungeonTowerLink {
public:
    // BattleTowerEntranceViewController.IsShowing: the tower screen is open.
    virtual bool IsTowerShowing() const = 0;
    // BattleTowerModel's touch-gold bonus.
    virtual float BattleTowerTouchGoldBonus() const = 0;
    // The hero's current tower target stunned; false when it has none.
    virtual bool TowerStunTarget(IBattleHero& hero, float seconds, bool fromSSClassHero) = 0;
    // Every enemy of the tower stunned.
    virtual void TowerStunAllEnemies(float seconds, bool fromSSClassHero) = 0;
    // BattleTowerModel.SetHolyPower(state).
    virtual void TowerSetHolyPower(IFightingState& state) = 0;
    // The hero's current tower target, a hero or the captain, or none.
    virtual View::HeroObjectBase* TowerTargetOf(IBattleHero& hero) = 0;
    // BattleTowerModel.AttackTarget(target, damage).
    virtual void TowerAttackTarget(View::HeroObjectBase& target, std::int64_t damage) = 0;
    // BattleTowerModel.AddCloneHero (after the clone's revive flags are cleared) and HPIncreased(maxHP, side).
    virtual void TowerAddCloneHero(IBattleHero& clone) = 0;
    virtual void TowerHPIncreased(std::int64_t maxHP, IBattleHero& clone) = 0;
    // Heals every fighting member of the hero's tower side by `heal` and grows the side's HP totals.
    virtual void TowerHealSide(IBattleHero& hero, std::int64_t heal) = 0;

protected:
    ~IDungeonTowerLink() = default;
};

class NullDungeonTowerLink final : public IDungeonTowerLink, QMModel::NullLink {
public:
    NullDungeonTowerLink()
        : NullLink("The battle tower")
    {
    }
    bool IsTowerShowing() const override
    {
        Absent();
        return false;
    }
    float BattleTowerTouchGoldBonus() const override
    {
        Absent();
        return 0;
    }
    bool TowerStunTarget(IBattleHero&, float, bool) override
    {
        Absent();
        return false;
    }
    void TowerStunAllEnemies(float, bool) override { Absent(); }
    void TowerSetHolyPower(IFightingState&) override { Absent(); }
    View::HeroObjectBase* TowerTargetOf(IBattleHero&) override
    {
        Absent();
        return nullptr;
    }
    void TowerAttackTarget(View::HeroObjectBase&, std::int64_t) override { Absent(); }
    void TowerAddCloneHero(IBattleHero&) override { Absent(); }
    void TowerHPIncreased(std::int64_t, IBattleHero&) override { Absent(); }
    void TowerHealSide(IBattleHero&, std::int64_t) override { Absent(); }
};

inline QMModel::LinkSlot<IDungeonTowerLink, NullDungeonTowerLink> DungeonTowerLink{"dungeon.IDungeonTowerLink"};

} // namespace Model
