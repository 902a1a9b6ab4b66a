#pragma once

namespace Model {

// The captain's current state as the captain model sees it: after a paid upgrade it recomputes what changed.
// The dungeon's captain states implement it.
class ICaptainState {
public:
    virtual ~ICaptainState() = default;
    virtual void WeaponUpgraded() = 0;
    virtual void ShieldUpgraded() = 0;
    virtual void ArmorUpgraded() = 0;
    // Damage, defence and HP.
    virtual void GradeUpgraded() = 0;
};

} // namespace Model
