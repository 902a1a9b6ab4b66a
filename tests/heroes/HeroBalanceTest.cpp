// The hero curves of the packaged store tables (assets/tables/README.md, "Hero economy"), played through the hero
// model as a player who always buys the cheapest thing in reach.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "heroes/HeroModel.h"
#include "tests/heroes/HeroesFixture.h"

using namespace Model;
using HeroesTest::HeroesFixture;

namespace {

// Novices pay for their equipment at their store; nothing else is counted, so the dungeon's kill gold only
// makes a real first hour faster.
class HeroBalance : public HeroesFixture {
protected:
    // The step of the hour, 1 to 3600, at which something was bought, and the gold it cost.
    struct Purchase {
        int second;
        std::int64_t price;
    };

    // One hour, one-second steps: income, then the cheapest affordable weapon, armour or next gold store.
    std::vector<Purchase> playFirstHour()
    {
        HeroModel& heroes = HeroModel::Instance();
        CommonStatus& wallet = CommonStatus::Instance();
        wallet.Gold.SetValue(StartingGold);
        std::vector<int> built = {0};
        std::vector<Purchase> purchases;
        // Income is fractional but the wallet holds whole gold, so the running sum is kept here
        // and the wallet gets it rounded down. At 0.4 gold a second, adding to the wallet directly
        // would never earn anything; here the third second brings the first whole coin.
        double gold = static_cast<double>(StartingGold);
        const float wandering = CommonHeader::Instance().WanderingNovieGenTime.Value();
        for (int second = 1; second <= 3600; ++second) {
            double perSecond = 0;
            for (const int type : built) {
                const ValorkeepDataRow& row = heroes.getDataLevel(type, 0);
                // Averages the two bounds and turns milliseconds into seconds in one division:
                // 8000 and 12000 give 20000 / 2000 = 10 s between novices.
                const double novicePeriod = (row.NoviceGenMin + row.NoviceGenMax) / 2000.0;
                // Wandering novices come from a random built store.
                const double wanderers = 1.0 / wandering / static_cast<double>(built.size());
                // Each novice is taken to buy one piece of equipment at this store. With two
                // stores built and a wanderer every 5 s, each store gets 1 / 5 / 2 = 0.1 wanderers
                // a second besides its own novices.
                perSecond += static_cast<double>(heroes.EquipmentPrice(type)) * (1.0 / novicePeriod + wanderers);
            }
            gold += perSecond;
            wallet.Gold.SetValue(static_cast<std::int64_t>(gold));

            struct Offer {
                std::int64_t price;
                int type;
                // 0 is a weapon level, 1 an armour level and 2 a new store; the purchase below
                // branches on it.
                int kind;
            };
            std::vector<Offer> offers;
            for (const int type : built) {
                const ValorkeepDataRow& row = heroes.getDefaultData(type);
                offers.push_back({heroes.getAccumulatedValue(ValorkeepDataRow::WeaponPrice, row, 1), type, 0});
                offers.push_back({heroes.getAccumulatedValue(ValorkeepDataRow::ArmorPrice, row, 1), type, 1});
            }
            for (int type = 1; type < HeroModel::ValorkeepCount; ++type) {
                const ValorkeepDataRow& row = heroes.getDefaultData(type);
                // Only the first unbuilt store that opens for gold is offered, so stores are
                // bought in the order of their type numbers, even if a later one were cheaper.
                if (row.OpenType == 0 && std::find(built.begin(), built.end(), type) == built.end()) {
                    offers.push_back({row.BuildPrice.Value(), type, 2});
                    break;
                }
            }
            // Store 0 is built from the start, so there are at least two offers and the result can
            // be dereferenced. Of equal prices the first one wins, which puts upgrades before a
            // new store.
            const Offer& best = *std::min_element(
                offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.price < b.price; });
            // If the cheapest offer is out of reach, so are the others, and the player saves for
            // another second.
            if (wallet.Gold.Value() < best.price) {
                continue;
            }
            // Upgrades go through the model, which has to accept them. A store is paid for here
            // and merely noted in the built list, without touching the lands; the comma expression
            // then yields true.
            const bool bought = best.kind == 0 ? heroes.tryUpgradeWeapon(best.type, 1)
                : best.kind == 1               ? heroes.tryUpgradeArmor(best.type, 1)
                                               : (wallet.Gold.Sub(best.price), built.push_back(best.type), true);
            EXPECT_TRUE(bought);
            // Takes over what the purchase left in the wallet. The fraction below one gold is
            // dropped here, so the next sum starts from a whole number.
            gold = static_cast<double>(wallet.Gold.Value());
            purchases.push_back({second, best.price});
            if (best.kind == 2) {
                storesAt.push_back(second);
            }
        }
        return purchases;
    }

    static constexpr std::int64_t StartingGold = 1000;
    // The seconds at which further stores were bought, filled by playFirstHour. Store 0 is free
    // and not listed, so the first entry is the second store.
    std::vector<int> storesAt;
};

} // namespace

TEST_F(HeroBalance, TheFirstHourReachesUpgradesWithinMinutesAndAlwaysHasANextGoal)
{
    const std::vector<Purchase> purchases = playFirstHour();
    ASSERT_FALSE(purchases.empty());
    EXPECT_LE(purchases.front().second, 60) << "the first upgrade within a minute";
    ASSERT_GE(storesAt.size(), 1u);
    EXPECT_LE(storesAt.front(), 10 * 60) << "the second store within ten minutes";
    EXPECT_GE(storesAt.size(), 3u) << "several stores within the hour";
    EXPECT_GE(purchases.size(), 30u);
    // Starting at 0 makes the wait before the first purchase count like the waits between two
    // purchases.
    int last = 0;
    for (const Purchase& purchase : purchases) {
        EXPECT_LE(purchase.second - last, 5 * 60) << "a wait of over five minutes before second " << purchase.second;
        last = purchase.second;
    }
    // The loop sees only waits that ended in a purchase; this covers the stretch from the last one
    // to the end of the hour.
    EXPECT_LE(3600 - last, 5 * 60) << "the last goal of the hour is in sight";
}

TEST_F(HeroBalance, EquipmentPaysBackAndCraftsmanshipCostsPiecesTheChestsCanGive)
{
    HeroModel& heroes = HeroModel::Instance();
    for (int type = 0; type < HeroModel::ValorkeepCount; ++type) {
        SCOPED_TRACE(type);
        const ValorkeepDataRow& row = heroes.getDefaultData(type);
        // A level's price is paid back by its extra sale price within a few hundred novices.
        const std::int64_t price = heroes.getAccumulatedValue(ValorkeepDataRow::WeaponPrice, row, 1);
        // The quotient is the number of extra sale prices that make up the cost of a level,
        // rounded down: a price of 150 with 10 more per sale gives 15, inside the range of 5 to
        // 20.
        EXPECT_LE(price / row.WeaponSellPricePerLevel, 20);
        EXPECT_GE(price / row.WeaponSellPricePerLevel, 5);
        // Craftsmanship: the first level costs at most a handful of pieces, every level more.
        EXPECT_GE(row.CraftmanshipPieceInit, 1);
        EXPECT_LE(row.CraftmanshipPieceInit, 5);
        EXPECT_GE(row.CraftmanshipPieceIncrease, 1);
        EXPECT_GT(row.CraftmanshipStatIncrease, 0);
    }
    const CommonHeader& header = CommonHeader::Instance();
    for (const HeroGrade grade : {HeroGrade::GradeC, HeroGrade::GradeB, HeroGrade::GradeA}) {
        const auto& prices = header.HeroGemUpgradePrice(grade);
        const auto& bonuses = header.HeroGemUpgradeBonus(grade);
        // The loop below indexes both lists by the size of the first, so a difference has to end
        // the test here. Prices may stay level from one step to the next, but the bonus must grow.
        ASSERT_EQ(prices.size(), bonuses.size());
        for (std::size_t level = 1; level < prices.size(); ++level) {
            EXPECT_GE(prices[level].Value(), prices[level - 1].Value());
            EXPECT_GT(bonuses[level].Value(), bonuses[level - 1].Value());
        }
    }
}
