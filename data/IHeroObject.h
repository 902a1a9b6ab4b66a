#pragma once

namespace Model {

class IHeroState;

// A hero's or the captain's view object as the objects record sees it; the dungeon's view objects implement it.
class IHeroObject {
public:
    virtual ~IHeroObject() = default;
    // The current state, or none.
    virtual IHeroState* State() const = 0;
    // Shows or hides the view object.
    virtual void SetActive(bool active) = 0;
};

} // namespace Model
