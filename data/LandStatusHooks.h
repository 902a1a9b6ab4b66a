#pragma once

#include <functional>

namespace Model {

// The calls the land record makes into the town, hero and package models, which live above it or are not
// built into it; each is installed at start-up by its owner. Until then the void ones do nothing. During a
// purchase CalculateBuildScore and SetPackage run under the land-list lock, so they must not open lands.
struct LandStatusHooks {
    // LandStoreModel.CalculateBuildScore: recompute the build score after a store was put on a land.
    static inline std::function<void()> CalculateBuildScore;
    // LandStoreModel.ResetLandStatus: put the free classes' stores on new lands for a new game.
    static inline std::function<void()> ResetLandStatus;
    // PackageStatus.Set(item): mark an applied package.
    static inline std::function<void(int item)> SetPackage;
    // The BuildTime of a store class's default store row, read through the hero model. Required by
    // LandStatus::BuyStoreOnNewLand(storeType); absent, that call throws std::logic_error.
    static inline std::function<float(int storeType)> DefaultBuildTime;
};

} // namespace Model
