/*
 * Checks the rules behind the package views by calling the static functions of PackageViewRules
 * and comparing what they return; no popup is opened and no frame runs. Some rules read the town,
 * so those tests first mark packages as owned in PackageStatus or finish stores with
 * PutFinishedStore before they ask. The others, such as the day ticks and the button rows, are
 * checked by their arguments alone.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/PackageStatus.h"
#include "data/StoreType.h"
#include "heroes/HeroModel.h"
#include "shop/PackageViewRules.h"
#include "tests/shop/ShopFixture.h"

using namespace Model;
using I = PackageItem;
using Rules = PackageViewRules;
using B = Rules::Block;

namespace {

class PackageViews : public ShopTest::ShopFixture { };

TEST_F(PackageViews, TheUniqueListPutsTheOwnedPackagesLast)
{
    // These two have the values 35 and 40: they leave their places in the run 33 to 43 and follow
    // at the end, still in ascending order.
    PackageStatus::Instance().Set(I::PKG_No7_UniqueHero3);
    PackageStatus::Instance().Set(I::PKG_No7_UniqueHero8);
    std::vector<int> order;
    for (const I item : Rules::UniqueListOrder()) {
        order.push_back(static_cast<int>(item));
    }
    EXPECT_EQ(order, (std::vector<int>{33, 34, 36, 37, 38, 39, 41, 42, 43, 35, 40}));
}

TEST_F(PackageViews, TheMiddleSlotIsLockedWithoutItsStoreUnlessOwned)
{
    EXPECT_EQ(Rules::MissingStoreOfSlot2(I::PKG_No2_MetalFighter), static_cast<int>(StoreType::Fighter));
    EXPECT_EQ(Rules::MissingStoreOfSlot2(I::PKG_No2_WarriorOfHP), std::nullopt) << "never locked";
    PutFinishedStore(static_cast<int>(StoreType::Fighter));
    EXPECT_EQ(Rules::MissingStoreOfSlot2(I::PKG_No2_MetalFighter), std::nullopt);
    // Owned packages return nullopt as well, so that value means "no lock to show", not "store
    // built".
    PackageStatus::Instance().Set(I::PKG_No2_FastGunner);
    EXPECT_EQ(Rules::MissingStoreOfSlot2(I::PKG_No2_FastGunner), std::nullopt) << "owned: shown as bought instead";
}

TEST_F(PackageViews, AUniqueCellNamesTheStoresItStillNeeds)
{
    // The first package of two classes whose stores a new town lacks.
    for (const I item : Rules::UniqueListOrder()) {
        const PackageModel::PackageDesc desc = PackageModel::GetPackageDesc(item);
        const int first = PackageModel::TranslateToStoreType(desc.Rewards[0].Type);
        const int second = PackageModel::TranslateToStoreType(desc.Rewards[1].Type);
        // A warrior pair would not start with both stores missing, so the two-step unlock below
        // could not be followed on it.
        if (first == static_cast<int>(StoreType::Warrior) || second == static_cast<int>(StoreType::Warrior)) {
            continue;
        }
        const auto name = [](int storeClass) { return HeroModel::Instance().getDefaultData(storeClass).StoreName(); };
        EXPECT_FALSE(Rules::CanPurchaseUnique(desc));
        // The text ends in a blank after the last name, with commas only between names.
        EXPECT_EQ(Rules::NeededStores(desc), name(first) + ", " + name(second) + " ");
        PutFinishedStore(first);
        EXPECT_FALSE(Rules::CanPurchaseUnique(desc));
        EXPECT_EQ(Rules::NeededStores(desc), name(second) + " ");
        PutFinishedStore(second);
        EXPECT_TRUE(Rules::CanPurchaseUnique(desc)) << "unlocked without reopening";
        return;
    }
    FAIL() << "no unique package without the warrior";
}

TEST_F(PackageViews, TheChallengeSlotMarksThePartsAPurchaseWouldPayAtOnce)
{
    using M = std::array<bool, 4>;
    // The first part is marked even at 0; a higher second argument adds later ones, three in all
    // at 700 for this package.
    EXPECT_EQ(Rules::ImmediateParts(I::PKG_No3_Challenge_2, 700), (M{true, true, true, false}));
    EXPECT_EQ(Rules::ImmediateParts(I::PKG_No3_Challenge_2, 0), (M{true, false, false, false}));
    EXPECT_EQ(Rules::ImmediateParts(I::PKG_No3_Challenge, 700), (M{true, true, true, true}));
    EXPECT_EQ(Rules::ImmediateParts(I::PKG_No3_Challenge_3, 1599), (M{true, true, true, true}));
    EXPECT_EQ(Rules::ImmediateParts(I::PKG_No4_BuffSet, 700), (M{}));
}

TEST_F(PackageViews, AChallengeResultBlocksThePartsStillToCome)
{
    struct Case {
        I item;
        std::array<I, 3> paid;
    };
    for (const Case& c : {Case{I::PKG_No3_Challenge, {I::Challenge_1, I::Challenge_2, I::Challenge_3}},
             Case{I::PKG_No3_Challenge_2,
                 {I::PKG_No3_Challenge_2_1, I::PKG_No3_Challenge_2_2, I::PKG_No3_Challenge_2_3}},
             Case{I::PKG_No3_Challenge_3,
                 {I::PKG_No3_Challenge_3_1, I::PKG_No3_Challenge_3_2, I::PKG_No3_Challenge_3_3}}}) {
        StartNewTown();
        for (const I part : c.paid) {
            PackageStatus::Instance().Set(part);
        }
        // Three of the four parts are paid: the first two read Given, the third is hidden and the
        // unpaid fourth is WillGiven. With true as the flag the Given marks are hidden too.
        EXPECT_EQ(Rules::ResultBlocks(c.item, false), (std::array<B, 4>{B::Given, B::Given, B::Hidden, B::WillGiven}))
            << static_cast<int>(c.item);
        EXPECT_EQ(Rules::ResultBlocks(c.item, true), (std::array<B, 4>{B::Hidden, B::Hidden, B::Hidden, B::WillGiven}))
            << static_cast<int>(c.item);
    }
    EXPECT_EQ(Rules::ResultBlocks(I::PKG_No1_Piece, false), (std::array<B, 4>{}));
}

TEST_F(PackageViews, TheDoNotShowDayIsTheTicksOfLocalMidnight)
{
    // 2024-01-01 00:00 is 638,396,640,000,000,000 ticks of 100 ns after 0001-01-01.
    constexpr std::int64_t newYear = 63'839'664'000'000;
    // Milliseconds times 10,000 give ticks; 86,399,999 ms later is still the same day, and one
    // more adds 864,000,000,000 ticks.
    EXPECT_EQ(Rules::DayTicks(newYear), "638396640000000000");
    EXPECT_EQ(Rules::DayTicks(newYear + 86'399'999), "638396640000000000") << "the same all day";
    EXPECT_EQ(Rules::DayTicks(newYear + 86'400'000), "638397504000000000");
}

TEST_F(PackageViews, TheButtonColumnsRowsFitFiveButtons)
{
    struct Case {
        int width, height, row;
    };
    // Five rows of 200 fill the height of 1000, which caps the widest case; at 564 and 282 the
    // width sets the row, giving 199 and 99.
    for (const Case& c : {Case{564, 1000, 199}, Case{1410, 1000, 200}, Case{282, 1000, 99}}) {
        EXPECT_EQ(Rules::ButtonRowHeight(c.width, c.height), c.row) << c.width << "x" << c.height;
    }
}

} // namespace
