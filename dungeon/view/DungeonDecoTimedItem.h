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

    void LateUpdate() override;
    void FixedUpdate() override;

private:
    const Clock m_clock;
    const bool m_keepsRemainder;
    float m_timing = 0;
};

// The stun totem: every 10 s it stuns the monster for its level's seconds (1, 2, 3).
class StunDeco : public DungeonDecoTimedItem {
public:
    StunDeco()
        : DungeonDecoTimedItem(Items::Stun, Clock::LateFrame, true)
    {
    }

protected:
    float Interval() const override;
    void Act() override;
};

// The rescue shrine: every few seconds (5, 4, 3 by level) it rescues the weakest hero.
class DungeonDecoRescue : public DungeonDecoTimedItem {
public:
    DungeonDecoRescue()
        : DungeonDecoTimedItem(Items::Rescue, Clock::LateFrame, false)
    {
    }

protected:
    float Interval() const override { return static_cast<float>(Effect()); }
    void Act() override;
};

// The great rescue: every 30 to 25 s by level it rescues every hero.
class DungeonDecoGreatRescue : public DungeonDecoTimedItem {
public:
    DungeonDecoGreatRescue()
        : DungeonDecoTimedItem(Items::GrateRescue, Clock::PhysicsStep, false)
    {
    }

protected:
    float Interval() const override { return static_cast<float>(Effect()); }
    void Act() override;
};

// The devil shrine: every 30 s it takes its level's percent (10 to 20) of the monster's current HP.
class DungeonDecoDevilShrine : public DungeonDecoTimedItem {
public:
    DungeonDecoDevilShrine()
        : DungeonDecoTimedItem(Items::DevilShrine, Clock::PhysicsStep, true)
    {
    }

protected:
    float Interval() const override;
    void Act() override;
};

} // namespace View
