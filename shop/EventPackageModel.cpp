/*
 * Sizes, grants and marks the event boxes. The constructor pairs each box with its product;
 * ApplyProduct turns a bought product back into its box through that pairing, works out the
 * amount, credits the wallet and, for a once-only box, sets the mark that IsPurchased and the two
 * Remain calls read.
 */
#include "shop/EventPackageModel.h"

#include <array>
#include <stdexcept>

#include "data/CommonStatus.h"
#include "shop/PurchaseModel.h"
#include "shop/link/IShopGemTabsLink.h"

namespace Model {
namespace {

constexpr int OnceOnlyBoxes = 6;
constexpr std::array<std::int64_t, OnceOnlyBoxes> Amounts = {50000, 25000, 12500, 10000, 5000, 2500};
constexpr std::array<std::int64_t, OnceOnlyBoxes> OriginAmounts = {16125, 8055, 3270, 3225, 1611, 654};
// The pack of the gem exchanges that costs 600 gems.
constexpr int LargestExchange = 2;

// Bit n is box n: Soulstone1 is 3, so its mark is 8. Reordering Items would hand marks already set
// to other boxes.
std::uint64_t bit(EventPackageModel::Items item)
{
    return std::uint64_t{1} << static_cast<std::uint32_t>(item);
}

std::size_t onceOnly(EventPackageModel::Items item)
{
    // A negative item turns into a huge index and is refused along with the gold and fame boxes.
    const auto index = static_cast<std::size_t>(item);
    if (index >= OnceOnlyBoxes) {
        throw std::out_of_range("Not a once-only event box");
    }
    return index;
}

} // namespace

EventPackageModel& EventPackageModel::Instance()
{
    static EventPackageModel model;
    return model;
}

EventPackageModel::EventPackageModel()
{
    // Needs the eight product codes in a row from EVENT_PACKAGE_GEM_1, in the order of Items;
    // Soulstone2 is that code plus 4.
    for (int item = 0; item < static_cast<int>(Items::NumberOfItems); ++item) {
        m_pairSet.Add(static_cast<Items>(item),
            static_cast<IAPProduct>(static_cast<int>(IAPProduct::EVENT_PACKAGE_GEM_1) + item));
    }
}

bool EventPackageModel::IsPurchased(Items item) const
{
    return (static_cast<std::uint64_t>(CommonStatus::Instance().EventPackageStatus.Value()) & bit(item)) != 0;
}

void EventPackageModel::SetPurchased(Items item)
{
    QMModel::SecValueInt64& marks = CommonStatus::Instance().EventPackageStatus;
    // The or keeps the other marks: with Gem1 and Gem3 bought the value is 5, and adding
    // Soulstone1 gives 13.
    marks.SetValue(static_cast<std::int64_t>(static_cast<std::uint64_t>(marks.Value()) | bit(item)));
}

bool EventPackageModel::RemainGems() const
{
    return !(IsPurchased(Items::Gem1) && IsPurchased(Items::Gem2) && IsPurchased(Items::Gem3));
}

bool EventPackageModel::RemainSoulstones() const
{
    return !(IsPurchased(Items::Soulstone1) && IsPurchased(Items::Soulstone2) && IsPurchased(Items::Soulstone3));
}

std::int64_t EventPackageModel::Amount(Items item) const
{
    switch (item) {
    case Items::GoldAs600Gem:
        return PurchaseModel::Instance().GemToGold(LargestExchange);
    case Items::FameAs600Gem:
        return PurchaseModel::Instance().GemToFame(LargestExchange);
    default:
        return Amounts.at(onceOnly(item));
    }
}

std::int64_t EventPackageModel::OriginAmount(Items item) const
{
    return OriginAmounts.at(onceOnly(item));
}

void EventPackageModel::ApplyProduct(IAPProduct product)
{
    const Items item = GetCode(product);
    // Both lookups can throw, so they come before the first change to the wallet or the marks.
    const std::int64_t amount = Amount(item);
    CommonStatus& common = CommonStatus::Instance();
    switch (item) {
    case Items::Gem1:
    case Items::Gem2:
    case Items::Gem3:
        SetPurchased(item);
        common.MagicStone.Add(amount);
        // Comes last, so the tab is refreshed with the mark and the gems already in place.
        ShopGemTabsLink->RefreshGemTab();
        return;
    case Items::Soulstone1:
    case Items::Soulstone2:
    case Items::Soulstone3:
        common.SoulStone.Add(amount);
        SetPurchased(item);
        ShopGemTabsLink->RefreshGemBuffTab();
        return;
    case Items::GoldAs600Gem:
        common.Gold.Add(amount);
        return;
    default:
        common.Fame.Add(amount);
        return;
    }
}

} // namespace Model
