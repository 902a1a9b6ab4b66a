/*
 * Checks the exchange rules on the cell data itself, without a popup, and then the stored
 * multipliers that feed such rules. The cell data works on the piece counts in the stores and on
 * one static ExchangeRate shared by its instances, so each test sets both before it asks for a
 * price or a trade. The multiplier tests go through Preferences, where each kind of multiple has
 * its own key and cycle.
 */
#include <gtest/gtest.h>

#include "data/ZadaradeveStatus.h"
#include "heroes/HeroModel.h"
#include "heroes/PieceExchangePopupCellData.h"
#include "heroes/StoredMultiple.h"
#include "platform/prefs/Preferences.h"
#include "tests/heroes/HeroesFixture.h"

using namespace Model;
using HeroesTest::HeroesFixture;

namespace {

class PieceExchange : public HeroesFixture {
protected:
    // The rate is static and outlives the test, so it goes back to 1 for the next one.
    ~PieceExchange() override { PieceExchangePopupCellData::ExchangeRate = 1; }
};

} // namespace

TEST_F(PieceExchange, AmountsFollowTheMultiplierAndGradeAClassesHaveNoHigherExchange)
{
    PieceExchangePopupCellData warrior(StoreType::Warrior);
    // At a rate of 1 the price is 5, so 5 pieces are just enough and 4 are not. The cell data was
    // built before the count was set and still follows it.
    Store(StoreType::Warrior).Piece.SetValue(5);
    EXPECT_TRUE(warrior.CanExchangeSameGrade());
    Store(StoreType::Warrior).Piece.SetValue(4);
    EXPECT_FALSE(warrior.CanExchangeSameGrade());

    PieceExchangePopupCellData::ExchangeRate = 10;
    EXPECT_EQ(warrior.ExchangeSameGradeAmount(), 50);
    EXPECT_EQ(warrior.ExchangeHigerGradeAmount(), 100);
    EXPECT_EQ(warrior.SameGradeButtonTitle(), "50 pieces → 10");

    // With a million pieces the price cannot be the reason for the refusal; only the grade can.
    Store(StoreType::Angel).Piece.SetValue(1'000'000);
    EXPECT_FALSE(PieceExchangePopupCellData(StoreType::Angel).CanExchangeHigherGrade());
}

TEST_F(PieceExchange, AnExchangePaysOneClassAndGivesAnotherOfTheTargetGrade)
{
    PieceExchangePopupCellData::ExchangeRate = 10;
    for (const bool higher : {false, true}) {
        SCOPED_TRACE(higher ? "higher" : "same");
        // The receiver may differ from trade to trade, so each direction is repeated 20 times.
        for (int round = 0; round < 20; ++round) {
            // With every balance at zero, a class that holds 10 afterwards can only be the
            // receiver.
            for (int type = 0; type < HeroModel::ValorkeepCount; ++type) {
                Store(static_cast<StoreType>(type)).Piece.SetValue(0);
            }
            Store(StoreType::Warrior).Piece.SetValue(120);
            PieceExchangePopupCellData warrior(StoreType::Warrior);
            const auto result = warrior.DoExchange(higher);
            ASSERT_TRUE(result.has_value());
            // 120 - 100 = 20 for the higher grade, 120 - 50 = 70 for the same. Had the payer also
            // received, it would hold 30 or 80.
            EXPECT_EQ(warrior.Amount(), higher ? 20 : 70);
            int receivers = 0;
            // Starts at 1 because the Warrior, who pays, is class 0.
            for (int type = 1; type < HeroModel::ValorkeepCount; ++type) {
                if (Store(static_cast<StoreType>(type)).Piece.Value() == 10) {
                    ++receivers;
                    EXPECT_EQ(HeroModel::Instance().ClassGrade(type), higher ? HeroGrade::GradeB : HeroGrade::GradeC);
                }
            }
            EXPECT_EQ(receivers, 1) << "never the paying class, exactly one target";
            EXPECT_NE(result->find("Traded"), std::string::npos);
        }
    }
    // The rate is still 10, so a higher exchange costs 100 and 99 is one short.
    Store(StoreType::Warrior).Piece.SetValue(99);
    EXPECT_FALSE(PieceExchangePopupCellData(StoreType::Warrior).DoExchange(true).has_value());
    EXPECT_EQ(Store(StoreType::Warrior).Piece.Value(), 99);
}

TEST_F(PieceExchange, WithoutATargetNothingIsTaken)
{
    // A grade-A class asked for the next grade has no class to receive; the exchange leaves its pieces alone.
    Store(StoreType::Angel).Piece.SetValue(1'000);
    PieceExchangePopupCellData angel(StoreType::Angel);
    EXPECT_FALSE(angel.chooseHero(true).has_value());
    EXPECT_FALSE(angel.DoExchange(true).has_value());
    EXPECT_EQ(angel.Amount(), 1'000);
}

TEST(StoredMultiples, ReadAsTheirCycleAndRepairValuesBelowOne)
{
    Platform::Preferences& preferences = Platform::Preferences::Instance();
    const StoredMultiple exchange = StoredMultiple::PieceExchange();
    // This test has no fixture, so it removes the key itself to begin from a missing value.
    preferences.DeleteKey("PieceExchangeMultiple");
    EXPECT_EQ(exchange.Read(), 1);
    for (const int expected : {10, 100, 1000, 10000, 1}) {
        EXPECT_EQ(exchange.Next(), expected);
    }
    // Read past StoredMultiple, this shows that Next() stores what it returns.
    EXPECT_EQ(preferences.GetInt("PieceExchangeMultiple"), 1);

    const StoredMultiple captain = StoredMultiple::CaptainUpgrade();
    for (const int expected : {10, 100, 1}) {
        EXPECT_EQ(captain.Next(), expected);
    }
    for (const auto& [stored, read] : {std::pair{0, 1}, {-7, 1}, {7, 7}}) {
        preferences.SetInt("MaintainMultipleUpgrade", stored);
        EXPECT_EQ(StoredMultiple::MaintainUpgrade().Read(), read) << stored;
    }
    // The loop above ended with 7 stored, and Next() finds no place for it in the cycle to move on
    // from.
    EXPECT_EQ(StoredMultiple::MaintainUpgrade().Next(), 7) << "a value outside the cycle stays";
    preferences.SetString("CaptainUpgradeMult", "ten");
    EXPECT_EQ(captain.Read(), 1) << "an unreadable value reads as 1";
}
