#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// The world raid's town gate, from the town panel's raid button.
class ITownRaidLink {
public:
    virtual void EnterWorldRaid() = 0;

protected:
    ~ITownRaidLink() = default;
};

class NullTownRaidLink final : public ITownRaidLink, QMModel::NullLink {
public:
    NullTownRaidLink()
        : NullLink("The world raid")
    {
    }
    void EnterWorldRaid() override { Absent(); }
};

inline QMModel::LinkSlot<ITownRaidLink, NullTownRaidLink> TownRaidLink{"town.ITownRaidLink"};

} // namespace Model
