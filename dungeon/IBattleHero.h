#pragma once

#include <cstdint>

#include "data/IHeroObject.h"
#include "dungeon/IFightable.h"

namespace Model {

// A hero's fighting-ready state, as the battle reads and helps it.
class IFightingState {
public:
    virtual ~IFightingState() = default;
    virtual std::int32_t Class() const = 0;
    virtual std::int64_t Damage() const = 0;
    // Seconds between attacks.
    virtual float AttackSpeed() const = 0;
    // The distance factor of its battle position: 1 .. 2 near, 3 .. 4 middle, further is far.
    virtual std::int32_t AttackDistance() const = 0;
    virtual std::int64_t CurrentHP() const = 0;
    virtual std::int64_t MaxHP() const = 0;
    virtual void Rescue() = 0;
    // A Necromancer's answer to friends killed by one monster attack.
    virtual void FriendDead(int count) = 0;
};

// A hero's view object in the dungeon's battle field.
class IBattleHero : public IHeroObject, public IFightable {
public:
    // The serial number that keys the hero in the field.
    virtual std::int64_t Number() const = 0;
    // Its state while that is a fighting-ready one, else none.
    virtual IFightingState* FightingState() = 0;
    // The monster's target mark over the hero.
    virtual void setMark(bool marked) = 0;
    virtual void AddBarrierWithEffect(int charges) = 0;
    // Sends the hero home. It may be called while a battle loop still walks its snapshot, so the object must stay
    // valid until the end of the frame: the hero views return it to the pool late in the frame, never here.
    virtual void GoHome() = 0;
};

} // namespace Model
