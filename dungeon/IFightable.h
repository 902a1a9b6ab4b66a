#pragma once

#include <cstdint>

namespace Model {

// Anything the battles hit: the dungeon monster, a hero, a fighting-ready hero state.
class IFightable {
public:
    virtual ~IFightable() = default;
    virtual bool Evade() = 0;
    virtual bool Critical() = 0;
    // True while it survives the hit. A negative damage on a hero is a miss: it shows its evade mark, keeps its HP.
    virtual bool UnderAttack(std::int64_t damage) = 0;
    virtual void TranslateCurrentHP(float rate) = 0;
    virtual void TranslateDamage(float rate) = 0;
    virtual bool IsAlive() const = 0;
};

} // namespace Model
