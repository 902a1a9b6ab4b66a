#pragma once

#include "dungeon/view/HeroStateReadyForFight.h"
#include "dungeon/view/StatePool.h"

namespace View {

// A Lancer whose skill kept it in the field after a kill: at its first update it carries on against the next
// monster, walking in again from the field portal or fighting where it stands.
class HeroStateStay final : public HeroStateReadyForFight {
public:
    static constexpr std::int32_t StateType = 6;

    static HeroStateStay& Get(const HeroStateReadyForFight& previous);

    void ReturnObject() override { StatePool<HeroStateStay>::Return(*this); }
    bool WasMoving() const { return m_bWasMoving; }

protected:
    void Initialize() override;

private:
    bool m_bWasMoving = false;
};

} // namespace View
