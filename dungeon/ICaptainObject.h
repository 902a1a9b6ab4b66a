#pragma once

#include <cstdint>
#include <optional>

namespace Model {

// The captain state's numbers the dungeon items and the damage panel read.
struct CaptainStats {
    std::int64_t Damage = 0;
    // Seconds between attacks.
    float AttackSpeed = 1;
};

// The captain's view object as the dungeon battle uses it.
class ICaptainObject {
public:
    virtual ~ICaptainObject() = default;
    // Its current state is the dungeon's fighting state.
    virtual bool IsFighting() const = 0;
    // It stands in the battle field (walking to its position or fighting).
    virtual bool InBattleField() const = 0;
    // True while it survives the hit.
    virtual bool UnderAttack(std::int64_t damage) = 0;
    // The monster is dead: the captain cheers and walks home.
    virtual void Win() = 0;
    // Its current state's damage and attack speed; none while it has no state.
    virtual std::optional<CaptainStats> Stats() = 0;
};

} // namespace Model
