/*
 * Turns purchase records and the state of the town's stores into values a package view can show
 * directly. The rules keep no state of their own: ownership comes from PackageStatus, standing
 * stores from LandStatus, and store names from HeroModel. Challenge packages go through
 * PackageModel::GetChallenge, and an item that is none yields a neutral answer instead of an
 * error. The day and row-height rules are plain arithmetic on their arguments.
 */
#include "shop/PackageViewRules.h"

#include "data/LandStatus.h"
#include "data/PackageStatus.h"
#include "data/StoreType.h"
#include "heroes/HeroModel.h"

namespace Model {
namespace {

using I = PackageItem;

constexpr std::int64_t DayMilliseconds = 86'400'000;
constexpr std::int64_t TicksPerMillisecond = 10'000;
// The column's buttons are this many times wider than high, unless five of them would not fit.
constexpr double ButtonAspect = 2.820513;
constexpr int ButtonCount = 5;

bool owned(I item)
{
    return PackageStatus::Instance().IsSet(item);
}

bool storeStands(std::int32_t storeClass)
{
    return LandStatus::Instance().FindStoreIndex(storeClass) != -1;
}

std::string storeName(std::int32_t storeClass)
{
    return HeroModel::Instance().getDefaultData(storeClass).StoreName();
}

// Reads the first two rewards and ignores the others, so the description must be a unique-hero
// package. Another reward type translates to NumberOfClass, which names no class.
std::array<std::int32_t, 2> classesOf(const PackageModel::PackageDesc& desc)
{
    return {PackageModel::TranslateToStoreType(desc.Rewards[0].Type),
        PackageModel::TranslateToStoreType(desc.Rewards[1].Type)};
}

} // namespace

std::vector<PackageItem> PackageViewRules::UniqueListOrder()
{
    std::vector<I> open;
    std::vector<I> bought;
    // Walks the enumerators by number, so UniqueHero1 to UniqueHero11 must stay consecutive. With
    // just the second one owned the result is 1, 3 to 11, then 2.
    for (int n = static_cast<int>(I::PKG_No7_UniqueHero1); n <= static_cast<int>(I::PKG_No7_UniqueHero11); ++n) {
        const auto item = static_cast<I>(n);
        (owned(item) ? bought : open).push_back(item);
    }
    open.insert(open.end(), bought.begin(), bought.end());
    return open;
}

std::optional<std::int32_t> PackageViewRules::MissingStoreOfSlot2(PackageItem item)
{
    std::int32_t storeClass = 0;
    switch (item) {
    case I::PKG_No2_HighMagician:
        storeClass = static_cast<std::int32_t>(StoreType::Magician);
        break;
    case I::PKG_No2_MetalFighter:
        storeClass = static_cast<std::int32_t>(StoreType::Fighter);
        break;
    case I::PKG_No2_FastGunner:
        storeClass = static_cast<std::int32_t>(StoreType::Gunner);
        break;
    default:
        return std::nullopt;
    }
    // An owned package reports no lock even if its store is gone, so the ownership test must stay
    // beside the store test.
    if (owned(item) || storeStands(storeClass)) {
        return std::nullopt;
    }
    return storeClass;
}

std::array<bool, 4> PackageViewRules::ImmediateParts(PackageItem item, int normalFloor)
{
    std::array<bool, 4> paid{};
    const std::optional<PackageModel::ChallengeParts> challenge = PackageModel::GetChallenge(item);
    if (!challenge) {
        return paid;
    }
    for (std::size_t i = 0; i < paid.size(); ++i) {
        // Reaching the floor exactly counts. With floors 10, 20, 30 and 40, a player at floor 20
        // gets true, true, false, false.
        paid[i] = normalFloor >= challenge->Floors[i];
    }
    return paid;
}

std::array<PackageViewRules::Block, 4> PackageViewRules::ResultBlocks(PackageItem item, bool newPurchase)
{
    std::array<Block, 4> blocks{Block::Hidden, Block::Hidden, Block::Hidden, Block::Hidden};
    const std::optional<PackageModel::ChallengeParts> challenge = PackageModel::GetChallenge(item);
    if (!challenge) {
        return blocks;
    }
    std::size_t paid = 0;
    // Counts owned parts from the front and stops at the first gap, so a later part owned out of
    // order is not counted.
    while (paid < challenge->Parts.size() && owned(challenge->Parts[paid])) {
        ++paid;
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i >= paid) {
            // With two parts paid, an old purchase gives Given, Hidden, WillGiven, WillGiven: the
            // second part is the one just paid and stays plain. A new purchase gives Hidden,
            // Hidden, WillGiven, WillGiven.
            blocks[i] = Block::WillGiven;
        } else if (!newPurchase && i + 1 < paid) {
            blocks[i] = Block::Given;
        }
    }
    return blocks;
}

bool PackageViewRules::CanPurchaseUnique(const PackageModel::PackageDesc& desc)
{
    const std::array<std::int32_t, 2> classes = classesOf(desc);
    return storeStands(classes[0]) && storeStands(classes[1]);
}

std::string PackageViewRules::NeededStores(const PackageModel::PackageDesc& desc)
{
    std::vector<std::string> missing;
    for (const std::int32_t storeClass : classesOf(desc)) {
        if (!storeStands(storeClass)) {
            missing.push_back(storeName(storeClass));
        }
    }
    if (missing.empty()) {
        return "";
    }
    // classesOf yields two classes, so at most two names are here and index 1 exists whenever the
    // size is not 1.
    return missing.size() == 1 ? missing[0] + " " : missing[0] + ", " + missing[1] + " ";
}

std::string PackageViewRules::DayTicks(std::int64_t localWallMilliseconds)
{
    // The remainder is the time since midnight. For 90,000,000 ms it is 3,600,000, leaving
    // 86,400,000, which becomes "864000000000". Two times on one day therefore give equal strings.
    const std::int64_t midnight = localWallMilliseconds - localWallMilliseconds % DayMilliseconds;
    return std::to_string(midnight * TicksPerMillisecond);
}

int PackageViewRules::ButtonRowHeight(int width, int height)
{
    // A width of 282 gives 99 after truncation. Five rows need 495, so a height of 600 keeps 99,
    // while a height of 400 falls back to 400 / 5 = 80.
    const int a = static_cast<int>(width / ButtonAspect);
    return ButtonCount * a > height ? height / ButtonCount : a;
}

} // namespace Model
