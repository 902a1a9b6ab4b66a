/*
 * Holds the fixed table that ties a package to its product, its text keys and its four rewards,
 * and finds a row by item or by product. The table is built on the first call of Entries(): first
 * the written-out packages, then the eleven computed unique-hero ones, then the dungeon
 * decoration. Both lookups share one linear search and return references into that table, which
 * stay good because it is never changed after it is built.
 */
#include "shop/PackageCatalogue.h"

#include <algorithm>
#include <stdexcept>

namespace Model::PackageCatalogue {
namespace {

using P = IAPProduct;
using R = PackageModel::RewardType;
using I = PackageItem;

// One key serves as both the name and the reward stem, with "-" between stem and number: the first
// reward of PKG_No4_BuffSet has the key "PKG_No4_BuffSet-1".
Entry plain(I item, P product, const std::string& key, std::array<RewardLine, 4> rewards)
{
    return {item, product, key, key, "-", rewards};
}

// The unique-hero packages pair two store classes; their keys carry the package's number after a point.
std::vector<Entry> uniqueHeroPackages()
{
    std::vector<Entry> entries;
    for (int k = 1; k <= 11; ++k) {
        // The first package has no number and the others lag k by one: k = 1 gives "PKG_No7", k =
        // 2 "PKG_No7.1" and k = 11 "PKG_No7.10".
        const std::string prefix = k == 1 ? "PKG_No7" : "PKG_No7." + std::to_string(k - 1);
        // Each package takes the next two unique reward types, so k = 3 takes UniqueWarrior + 4
        // and + 5. Eleven packages use up 22 types, which is also the length of the table in
        // PackageModel::TranslateToStoreType.
        const auto first = static_cast<R>(static_cast<int>(R::UniqueWarrior) + 2 * (k - 1));
        const auto second = static_cast<R>(static_cast<int>(first) + 1);
        // Item and product both advance with k, so both runs of enumerators must stay consecutive
        // and in the same order.
        entries.push_back({static_cast<I>(static_cast<int>(I::PKG_No7_UniqueHero1) + k - 1),
            static_cast<P>(static_cast<int>(P::PACKAGE_NO7_1) + k - 1), prefix + "_Unique_Name", prefix, "_Unique_",
            {{{first, 1}, {second, 1}, {R::MagicStone, 500}, {R::SoulStone, 360}}}});
    }
    return entries;
}

// The order of the four rewards matters: it numbers their text keys, and a challenge pays its n-th
// reward with its n-th part. The TouchGold quantities here only describe the reward; the bonus
// itself is added up from separate numbers in PackageModel::calcTouchGoldBonus, so change both
// together.
std::vector<Entry> makeEntries()
{
    std::vector<Entry> entries = {
        plain(I::PKG_No1_Piece, P::PACKAGE_NO1, "PKG_No1_Piece",
            {{{R::GoldGembleTicket, 3}, {R::DiamondGembleTicket, 3}, {R::MagicStone, 200}, {R::Gold, 100000}}}),
        plain(I::PKG_No2_WarriorOfHP, P::PACKAGE_NO2, "PKG_No2_WarriorOfHP",
            {{{R::HPWarriorStore, 1}, {R::MagicStone, 400}, {R::Fame, 50000}, {R::Gold, 100000}}}),
        plain(I::PKG_No3_Challenge, P::PACKAGE_NO3, "PKG_No3_Challenge",
            {{{R::MagicStone, 200}, {R::MagicStone, 200}, {R::MagicStone, 600}, {R::MagicStone, 2000}}}),
        plain(I::Step1, P::PACKAGE_HEROPIECE_1, "PackageItem_Step1",
            {{{R::AllPiece, 50}, {R::Fame, 100000}, {R::Gold, 300000}, {R::MagicStone, 200}}}),
        plain(I::Step2, P::PACKAGE_HEROPIECE_2, "PackageItem_Step2",
            {{{R::AllPiece, 120}, {R::Fame, 300000}, {R::Gold, 800000}, {R::MagicStone, 400}}}),
        plain(I::Step3, P::PACKAGE_HEROPIECE_3, "PackageItem_Step3",
            {{{R::AllPiece, 250}, {R::Fame, 800000}, {R::Gold, 2000000}, {R::MagicStone, 800}}}),
        plain(I::Step4, P::PACKAGE_HEROPIECE_4, "PackageItem_Step4",
            {{{R::AllPiece, 550}, {R::Fame, 2000000}, {R::Gold, 5000000}, {R::MagicStone, 1600}}}),
        plain(I::PKG_No4_BuffSet, P::PACKAGE_NO4, "PKG_No4_BuffSet",
            {{{R::BuffTouchGold, 3600}, {R::BuffStoreGold, 3600}, {R::BuffAutoTouch, 3600},
                {R::BuffHeroBarrier, 3600}}}),
        plain(I::PKG_No5_Gold, P::PACKAGE_NO5, "PKG_No5_Gold",
            {{{R::PigDungeonDeco, 1}, {R::Gold, 3000000}, {R::Fame, 1000000}, {R::MagicStone, 200}}}),
        plain(I::PKG_No6_Merchant, P::PACKAGE_NO6, "PKG_No6_Merchant",
            {{{R::MerchantStore, 1}, {R::GreatMerchantStore, 1}, {R::MagicStone, 200}, {R::Gold, 500000}}}),
        plain(I::PKG_No1_Piece_2, P::PACKAGE_NO1_2, "PKG_No1_Piece_2",
            {{{R::GoldGembleTicket, 6}, {R::DiamondGembleTicket, 6}, {R::MagicStone, 400}, {R::Gold, 1000000}}}),
        plain(I::PKG_No2_HighMagician, P::PACKAGE_NO2_C2, "PKG_No2_HighMagician",
            {{{R::HighMagicianStore, 1}, {R::MagicStone, 400}, {R::Fame, 50000}, {R::Gold, 100000}}}),
        plain(I::PKG_No2_MetalFighter, P::PACKAGE_NO2_B1, "PKG_No2_MetalFighter",
            {{{R::MetalFighterStore, 1}, {R::MagicStone, 400}, {R::Fame, 100000}, {R::Gold, 200000}}}),
        plain(I::PKG_No2_FastGunner, P::PACKAGE_NO2_A1, "PKG_No2_FastGunner",
            {{{R::FastGunnerStore, 1}, {R::MagicStone, 1600}, {R::Fame, 150000}, {R::Gold, 300000}}}),
        plain(I::PKG_No3_Challenge_2, P::PACKAGE_NO3_2, "PKG_No3_Challenge_2",
            {{{R::MagicStone, 400}, {R::MagicStone, 400}, {R::MagicStone, 1200}, {R::MagicStone, 4000}}}),
        plain(I::PKG_TouchGold1, P::PACKAGE_TOUCHGOLD_1, "PKG_TouchGold1",
            {{{R::TouchGold, 20}, {R::Fame, 50000}, {R::Gold, 100000}, {R::MagicStone, 200}}}),
        plain(I::PKG_TouchGold2, P::PACKAGE_TOUCHGOLD_2, "PKG_TouchGold2",
            {{{R::TouchGold, 90}, {R::Fame, 100000}, {R::Gold, 300000}, {R::MagicStone, 300}}}),
        plain(I::PKG_TouchGold3, P::PACKAGE_TOUCHGOLD_3, "PKG_TouchGold3",
            {{{R::TouchGold, 240}, {R::Fame, 100000}, {R::Gold, 500000}, {R::MagicStone, 400}}}),
        plain(I::PKG_TouchGold4, P::PACKAGE_TOUCHGOLD_4, "PKG_TouchGold4",
            {{{R::TouchGold, 600}, {R::Fame, 200000}, {R::Gold, 1000000}, {R::MagicStone, 800}}}),
        plain(I::PKG_TouchGold5, P::PACKAGE_TOUCHGOLD_5, "PKG_TouchGold5",
            {{{R::TouchGold, 1500}, {R::Fame, 400000}, {R::Gold, 5000000}, {R::MagicStone, 1600}}}),
        plain(I::PKG_No3_Challenge_3, P::PACKAGE_NO3_3, "PKG_No3_Challenge_3",
            {{{R::MagicStone, 600}, {R::MagicStone, 600}, {R::MagicStone, 1800}, {R::MagicStone, 8000}}}),
    };
    // The returned vector lives until the loop ends, so its entries can be moved out instead of
    // copied.
    for (Entry& entry : uniqueHeroPackages()) {
        entries.push_back(std::move(entry));
    }
    // Written out in full because the name key is not the reward stem, as plain() would make it.
    // The collector's 864000 seconds are ten days.
    entries.push_back({I::PKG_Dungeon_Deco_1, P::PACKAGE_DUNGEON_DECO_1, "PKG_DungeonDeco.1_Name", "PKG_DungeonDeco.1",
        "-",
        {{{R::SoulstoneCollector, 864000}, {R::BuffStoreSafe, 864000}, {R::MagicStone, 100}, {R::SoulStone, 100}}}});
    return entries;
}

// The member pointer picks the column to compare, so one search serves both key types. The first
// matching row wins, and the error carries the key's number.
template <class Key> const Entry& find(Key key, Key Entry::*field)
{
    const std::vector<Entry>& entries = Entries();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.*field == key; });
    if (found == entries.end()) {
        throw std::invalid_argument("No package " + std::to_string(static_cast<int>(key)));
    }
    return *found;
}

} // namespace

const std::vector<Entry>& Entries()
{
    // A local static is built once, at first use, so callers do not depend on the order in which
    // files initialise their globals.
    static const std::vector<Entry> entries = makeEntries();
    return entries;
}

const Entry& Find(PackageItem item)
{
    return find(item, &Entry::item);
}

// Not every product is a package: GEM_1 or PACKAGE_RAID_1, for example, has no row and throws.
const Entry& Find(IAPProduct product)
{
    return find(product, &Entry::product);
}

} // namespace Model::PackageCatalogue
