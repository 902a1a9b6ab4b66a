#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the dungeon needs of the online services: the dungeon ranking and the review prompt.
class IDungeonServicesLink {
public:
    // RankingModel.PostDungeonRanking(showBadge).
    virtual void PostDungeonRanking(bool showBadge) = 0;
    // ReviewViewController.Popup.
    virtual void ReviewPopup() = 0;

protected:
    ~IDungeonServicesLink() = default;
};

class NullDungeonServicesLink final : public IDungeonServicesLink, QMModel::NullLink {
public:
    NullDungeonServicesLink()
        : NullLink("The ranking and review service")
    {
    }
    void PostDungeonRanking(bool) override { Absent(); }
    void ReviewPopup() override { Absent(); }
};

inline QMModel::LinkSlot<IDungeonServicesLink, NullDungeonServicesLink> DungeonServicesLink{
    "dungeon.IDungeonServicesLink"};

} // namespace Model
