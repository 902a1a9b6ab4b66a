#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the dungeon needs of the package model: the running challenge packages checked after each floor, the game
// tick's pulse, and the touch-gold packages' extra gold per touch.
class IDungeonPackagesLink {
public:
    // PackageModel.CheckOnGoingPackage(newlyBought).
    virtual void CheckOnGoingPackage(bool newlyBought) = 0;
    // PackageModel.Pulse, each physics step while town time runs; the first marks the packages whose goods are held.
    virtual void PackagePulse(float seconds) = 0;
    // PackageModel.TouchGoldBonus.
    virtual float PackageTouchGoldBonus() const = 0;

protected:
    ~IDungeonPackagesLink() = default;
};

class NullDungeonPackagesLink final : public IDungeonPackagesLink, QMModel::NullLink {
public:
    NullDungeonPackagesLink()
        : NullLink("The packages")
    {
    }
    void CheckOnGoingPackage(bool) override { Absent(); }
    void PackagePulse(float) override { Absent(); }
    float PackageTouchGoldBonus() const override
    {
        Absent();
        return 0;
    }
};

inline QMModel::LinkSlot<IDungeonPackagesLink, NullDungeonPackagesLink> DungeonPackagesLink{
    "dungeon.IDungeonPackagesLink"};

} // namespace Model
