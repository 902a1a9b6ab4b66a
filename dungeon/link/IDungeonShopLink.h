#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the dungeon needs of the shop: its packages (their timers, the running ones checked after each floor, the
// decoration package's popup and the touch-gold bonus), the purchases' income rates that size the boss rewards,
// and the suggestion to visit the shop after a kill.
class IDungeonShopLink {
public:
    // The single-offer package kind of the dungeon's decorations.
    static constexpr int DungeonDecoPackage = 3;

    // PackageModel.CheckOnGoingPackage(newlyBought).
    virtual void CheckOnGoingPackage(bool newlyBought) = 0;
    // ShopSuggest.Show.
    virtual void ShowShopSuggest() = 0;
    // PackagePopup.Show of a single-offer package kind.
    virtual void ShowPackagePopup(int packageKind) = 0;
    // PackageModel.Pulse: the package timers, each physics step while town time runs.
    virtual void PackagePulse(float seconds) = 0;
    // PackageModel's touch-gold bonus.
    virtual float PackageTouchGoldBonus() const = 0;
    // PurchaseModel.GoldEarnPerSecond and FameEarnPerSecond.
    virtual double GoldEarnPerSecond() const = 0;
    virtual double FameEarnPerSecond() const = 0;

protected:
    ~IDungeonShopLink() = default;
};

class NullDungeonShopLink final : public IDungeonShopLink, QMModel::NullLink {
public:
    NullDungeonShopLink()
        : NullLink("The shop")
    {
    }
    void CheckOnGoingPackage(bool) override { Absent(); }
    void ShowShopSuggest() override { Absent(); }
    void ShowPackagePopup(int) override { Absent(); }
    void PackagePulse(float) override { Absent(); }
    float PackageTouchGoldBonus() const override
    {
        Absent();
        return 0;
    }
    double GoldEarnPerSecond() const override
    {
        Absent();
        return 0;
    }
    double FameEarnPerSecond() const override
    {
        Absent();
        return 0;
    }
};

inline QMModel::LinkSlot<IDungeonShopLink, NullDungeonShopLink> DungeonShopLink{"dungeon.IDungeonShopLink"};

} // namespace Model
