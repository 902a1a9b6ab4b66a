#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the dungeon needs of the online services' review prompt: to be asked after the floors it asks at.
class IDungeonReviewLink {
public:
    // ReviewViewController.Popup.
    virtual void ReviewPopup() = 0;

protected:
    ~IDungeonReviewLink() = default;
};

class NullDungeonReviewLink final : public IDungeonReviewLink, QMModel::NullLink {
public:
    NullDungeonReviewLink()
        : NullLink("The review prompt")
    {
    }
    void ReviewPopup() override { Absent(); }
};

inline QMModel::LinkSlot<IDungeonReviewLink, NullDungeonReviewLink> DungeonReviewLink{"dungeon.IDungeonReviewLink"};

} // namespace Model
