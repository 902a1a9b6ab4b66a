#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dungeon/IFightable.h"
#include "dungeon/MonsterResistance.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// The one monster view of the dungeon, as the battle model drives it. The view pays the kill gold and fame itself
// the moment UnderAttack takes its HP to 0 (MonsterModel::PayKillReward).
class IMonsterObject : public IFightable {
public:
    // Sets up a new monster: numbers, look, resistance, then a fade-in over `seconds` with HP 0 until it ends.
    virtual void setStat(std::int64_t damage, std::int64_t maxHp, std::int32_t attackMilliseconds,
        std::int32_t characteristics) = 0;
    virtual void setExterior(
        std::int32_t type, const std::string& name, const std::string& resourceKey, const std::string& skin) = 0;
    virtual void SetResistance(MonsterResistance resistance) = 0;
    virtual void beginAppear(float seconds) = 0;

    virtual std::int32_t Characteristics() const = 0;
    virtual MonsterResistance Resistance() const = 0;
    // The holder of the monster's type, made anew by every setExterior; the battle record binds it.
    virtual std::shared_ptr<QMModel::SecValueInt32> MonsterType() const = 0;

    // The flying resistance word.
    virtual void ShowResistanceEffect() = 0;
    // Plays the death without any reward.
    virtual void Retire() = 0;
    virtual void Stun(float seconds, bool fromSSClassHero) = 0;
    virtual void KeyEarnEffect() = 0;
    virtual void TicketEarnEffect() = 0;
};

} // namespace Model
