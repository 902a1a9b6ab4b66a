#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the dungeon needs of the package views: the decoration package's offer from the decoration shop.
class IDungeonPackageOfferLink {
public:
    // The single-offer package kind of the dungeon's decorations.
    static constexpr int DungeonDecoPackage = 3;

    // PackagePopup.Show of a single-offer package kind.
    virtual void ShowPackagePopup(int packageKind) = 0;

protected:
    ~IDungeonPackageOfferLink() = default;
};

class NullDungeonPackageOfferLink final : public IDungeonPackageOfferLink, QMModel::NullLink {
public:
    NullDungeonPackageOfferLink()
        : NullLink("The package views")
    {
    }
    void ShowPackagePopup(int) override { Absent(); }
};

inline QMModel::LinkSlot<IDungeonPackageOfferLink, NullDungeonPackageOfferLink> DungeonPackageOfferLink{
    "dungeon.IDungeonPackageOfferLink"};

} // namespace Model
