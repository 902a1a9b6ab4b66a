#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the town, and the dungeon above it, need of the purchases: the town's estimated income per second, which
// sizes the offline reward, the automatic rewards and the boss rewards.
class ITownIncomeLink {
public:
    virtual double GoldEarnPerSecond() const = 0;
    virtual double FameEarnPerSecond() const = 0;

protected:
    ~ITownIncomeLink() = default;
};

// No purchases: no income while away.
class NullTownIncomeLink final : public ITownIncomeLink, QMModel::NullLink {
public:
    NullTownIncomeLink()
        : NullLink("The purchases")
    {
    }
    double GoldEarnPerSecond() const override
    {
        Absent();
        return 0.0;
    }
    double FameEarnPerSecond() const override
    {
        Absent();
        return 0.0;
    }
};

inline QMModel::LinkSlot<ITownIncomeLink, NullTownIncomeLink> TownIncomeLink{"town.ITownIncomeLink"};

} // namespace Model
