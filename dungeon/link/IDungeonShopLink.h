#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the dungeon needs of the shop's views: the decoration package's popup and the suggestion to visit the
// shop after a slow kill. The packages themselves are IDungeonPackagesLink's, the income the purchases'
// (ITownIncomeLink).
class IDungeonShopLink {
public:
    // The single-offer package kind of the dungeon's decorations.
    static constexpr int DungeonDecoPackage = 3;

    // ShopSuggest.Show.
    virtual void ShowShopSuggest() = 0;
    // PackagePopup.Show of a single-offer package kind.
    virtual void ShowPackagePopup(int packageKind) = 0;

protected:
    ~IDungeonShopLink() = default;
};

class NullDungeonShopLink final : public IDungeonShopLink, QMModel::NullLink {
public:
    NullDungeonShopLink()
        : NullLink("The shop")
    {
    }
    void ShowShopSuggest() override { Absent(); }
    void ShowPackagePopup(int) override { Absent(); }
};

inline QMModel::LinkSlot<IDungeonShopLink, NullDungeonShopLink> DungeonShopLink{"dungeon.IDungeonShopLink"};

} // namespace Model
