#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the dungeon's decoration shop needs of the package views: the decoration package's popup.
class IDungeonPackageViewsLink {
public:
    // The single-offer package kind of the dungeon's decorations.
    static constexpr int DungeonDecoPackage = 3;

    // PackagePopup.Show of a single-offer package kind.
    virtual void ShowPackagePopup(int packageKind) = 0;

protected:
    ~IDungeonPackageViewsLink() = default;
};

class NullDungeonPackageViewsLink final : public IDungeonPackageViewsLink, QMModel::NullLink {
public:
    NullDungeonPackageViewsLink()
        : NullLink("The package views")
    {
    }
    void ShowPackagePopup(int) override { Absent(); }
};

inline QMModel::LinkSlot<IDungeonPackageViewsLink, NullDungeonPackageViewsLink> DungeonPackageViewsLink{
    "dungeon.IDungeonPackageViewsLink"};

} // namespace Model
