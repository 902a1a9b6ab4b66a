#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shop/PackageModel.h"

namespace Model::PackageCatalogue {

struct RewardLine {
    PackageModel::RewardType type;
    std::int32_t quantity;
};

// One package as sold: its product, its text keys and its four rewards in order.
struct Entry {
    PackageItem item;
    IAPProduct product;
    std::string nameKey;
    // Reward n's key is the stem, the separator and n (1 to 4).
    std::string rewardKeyStem;
    std::string rewardKeySeparator;
    std::array<RewardLine, 4> rewards;

    std::string RewardKey(int index) const { return rewardKeyStem + rewardKeySeparator + std::to_string(index + 1); }
};

// The 33 packages, by item number.
const std::vector<Entry>& Entries();
// Throw std::invalid_argument for what no package is sold as.
const Entry& Find(PackageItem item);
const Entry& Find(IAPProduct product);

} // namespace Model::PackageCatalogue
