#pragma once

#include "dungeon/view/DungeonDecoItem.h"

namespace View {

// A dungeon item that acts on a timer while placed and while the player is in the town: the stun, the two
// rescues and the devil shrine. Each says how long its timer runs, whether the timer keeps what ran past the
// interval or starts again from 0, and in which step it counts.
class DungeonDecoTimedItem : public DungeonDecoItem {
public:
    enum class Clock { LateFrame, PhysicsStep };

    // One step of `seconds`; acts when the timer reaches the interval.
    void Step(float seconds);
    float Timing() const { return m_timing; }

protected:
    DungeonDecoTimedItem(Items item, Clock clock, bool keepsRemainder)
        : DungeonDecoItem(item)
        , m_clock(clock)
        , m_keepsRemainder(keepsRemainder)
    {
    }

    virtual float Interval() const = 0;
    virtual void Act() = 0;
    // The sound of a rescue.
    static void PlayHealSound();

    void LateUpdate() override;
    void FixedUpdate() override;

private:
    const Clock m_clock;
    const bool m_keepsRemainder;
    float m_timing = 0;
};

} // namespace View
