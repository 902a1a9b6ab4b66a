#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// The battle tower's entrance, from the town panel's tower button.
class ITownTowerLink {
public:
    virtual void ShowBattleTower() = 0;

protected:
    ~ITownTowerLink() = default;
};

class NullTownTowerLink final : public ITownTowerLink, QMModel::NullLink {
public:
    NullTownTowerLink()
        : NullLink("The battle tower")
    {
    }
    void ShowBattleTower() override { Absent(); }
};

inline QMModel::LinkSlot<ITownTowerLink, NullTownTowerLink> TownTowerLink{"town.ITownTowerLink"};

} // namespace Model
