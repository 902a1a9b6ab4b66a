#pragma once

#include <cstdint>

namespace Model {

class IHeroObject;

// A hero's or the captain's state as the objects record sees it; the dungeon's hero states implement it.
class IHeroState {
public:
    virtual ~IHeroState() = default;
    // The hero's serial number.
    virtual std::int64_t Number() const = 0;
    // A novice state or a going-to-portal state, or a specialisation of either: a hero walking in the village.
    virtual bool IsNoviceOrGoingToPortal() const = 0;
    // The hero's view object; none when the owner is no hero (the captain).
    virtual IHeroObject* Parent() const = 0;
};

} // namespace Model
