#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/PackageApplyStatus.h"
#include "shop/PackageModel.h"

namespace Model {

// What the package views show, decided from the records: the unique-hero list's order and locks, the middle set
// slot's lock, the challenge slot's immediate parts, a result's part blocks, the do-not-show day and the button
// column's rows. Headless; main thread only.
class PackageViewRules {
public:
    enum class Block { Hidden, Given, WillGiven };

    // The unique-hero packages, those not owned first, each group in item order.
    static std::vector<PackageItem> UniqueListOrder();

    // The store class whose absence locks a middle-slot package, none when nothing locks it (also when owned).
    static std::optional<std::int32_t> MissingStoreOfSlot2(PackageItem item);
    // Which of a challenge package's four parts a purchase at `normalFloor` would pay at once; all off for another
    // package.
    static std::array<bool, 4> ImmediateParts(PackageItem item, int normalFloor);
    // The four blocks over a result: for a challenge package the parts paid so far are plain (a new purchase) or
    // "given" but for the one just paid, the rest "will be given"; any other package has none.
    static std::array<Block, 4> ResultBlocks(PackageItem item, bool newPurchase);

    // A unique-hero package: both of its classes' stores stand.
    static bool CanPurchaseUnique(const PackageModel::PackageDesc& desc);
    // The missing stores' names for "PackageNeedStore": "{0} " or "{0}, {1} ".
    static std::string NeededStores(const PackageModel::PackageDesc& desc);

    // The stored day of the do-not-show button: 100 ns intervals from 0001-01-01 00:00 to the local midnight of the
    // given local wall-clock time (milliseconds since 0001-01-01).
    static std::string DayTicks(std::int64_t localWallMilliseconds);

    // The button column's row height for its width and height.
    static int ButtonRowHeight(int width, int height);
};

} // namespace Model
