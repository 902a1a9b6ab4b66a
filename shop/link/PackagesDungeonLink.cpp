/*
 * Forwards the dungeon's package calls to the shared package model and keeps no state of its own.
 */
#include "shop/link/PackagesDungeonLink.h"

#include "shop/PackageModel.h"

namespace Model {

void PackagesDungeonLink::CheckOnGoingPackage(bool newlyBought)
{
    PackageModel::Instance().CheckOnGoingPackage(newlyBought);
}

void PackagesDungeonLink::PackagePulse(float seconds)
{
    PackageModel::Instance().Pulse(seconds);
}

float PackagesDungeonLink::PackageTouchGoldBonus() const
{
    // Converted to float, the type the dungeon's interface returns.
    return static_cast<float>(PackageModel::Instance().TouchGoldBonus());
}

} // namespace Model
