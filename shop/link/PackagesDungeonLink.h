#pragma once

#include "dungeon/link/IDungeonPackagesLink.h"

namespace Model {

// The dungeon's calls into the package model.
class PackagesDungeonLink final : public IDungeonPackagesLink {
public:
    void CheckOnGoingPackage(bool newlyBought) override;
    void PackagePulse(float seconds) override;
    float PackageTouchGoldBonus() const override;
};

} // namespace Model
