/*
 * Checks the captain's stats, upgrade prices, costumes and notifications in SuperHeroModel. The
 * tests write levels into the shared SuperHero record and money into CommonStatus, then compare
 * what the model computes or changes there. Two small doubles stand in for the current state and
 * the visible captain; the singletons hold plain pointers to them, so a test detaches its double
 * before it goes out of scope.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/ObjectsStatus.h"
#include "data/SuperHeroStatus.h"
#include "heroes/IHeroSkin.h"
#include "heroes/SuperHeroModel.h"
#include "tests/heroes/HeroesFixture.h"

using namespace Model;
using HeroesTest::HeroesFixture;

namespace {

// Appends one letter per notification, so comparing the whole string catches a missing, wrong or
// repeated call alike.
struct RecordingState final : ICaptainState {
    void WeaponUpgraded() override { calls += "W"; }
    void ShieldUpgraded() override { calls += "S"; }
    void ArmorUpgraded() override { calls += "A"; }
    void GradeUpgraded() override { calls += "G"; }
    std::string calls;
};

// Implements both interfaces in one object, so that selecting a costume can reach SetSkin through
// the object registered as the captain. It keeps the last skin name it was given.
struct SkinnedCaptain final : IHeroObject, IHeroSkin {
    IHeroState* State() const override { return nullptr; }
    void SetActive(bool) override { }
    void SetSkin(const std::string& name) override { skin = name; }
    std::string skin;
};

// The packaged captain: damage 20 + 5, defence 5 + 2, HP 200 + 40 a level, each 100 + 50 fame a level; grade
// +2 % a level for 5000 + 2500 fame; revive 10 s + 20 ms a level of each upgrade.
class Captain : public HeroesFixture {
protected:
    static SuperHeroModel& captain() { return SuperHeroModel::Instance(); }
    static SuperHero& record() { return SuperHeroStatus::Instance().Get(); }
    static CommonStatus& wallet() { return CommonStatus::Instance(); }
};

} // namespace

TEST_F(Captain, AFreshCaptainHasOnlyTheDefaultCostume)
{
    EXPECT_FLOAT_EQ(captain().DamageBuff(), 1.2f);
    EXPECT_EQ(captain().Damage()->Value(), 20);
    EXPECT_EQ(captain().CurHP(), 200);
    EXPECT_EQ(captain().CurDefence(), 5);
    EXPECT_FLOAT_EQ(captain().ReviveTime(), 10.0f);
    EXPECT_FLOAT_EQ(captain().AttackSpeed(), 1.0f);
    // Starts at 1 to leave out the default costume, which a fresh captain does own.
    for (int cos = 1; cos < SuperHeroModel::CostumeCount; ++cos) {
        EXPECT_FALSE(captain().hasCostume(static_cast<CaptainCostume>(cos)));
    }
}

// Levels count from 0 here, so attack level 10 gives 20 + 5 x 10 = 70, and grade level 5 adds 5 x
// 2 = 10 %, making 77. An argument to Damage looks that many levels ahead: 2 gives 20 + 5 x 12 =
// 80, plus 8.
TEST_F(Captain, LevelsFollowTheirCurvesAndPricesSumEveryLevelBought)
{
    record().ATTLevel.SetValue(10);
    record().GradeLevel.SetValue(5);
    EXPECT_EQ(captain().Damage()->Value(), 70 + 70 * 10 / 100) << "grade +10 % on stage 1";
    EXPECT_EQ(captain().Damage(2)->Value(), 80 + 8);
    EXPECT_EQ(captain().CurGradeBonus(), 10);
    EXPECT_EQ(captain().CurDamagePrice(0), 600);
    // The argument counts levels beyond the next one, so 2 sums three steps, from levels 10, 11
    // and 12. That makes -1 the empty sum, with price 0.
    EXPECT_EQ(captain().CurDamagePrice(2), 600 + 650 + 700);
    EXPECT_EQ(captain().CurDamagePrice(-1), 0);
    EXPECT_TRUE(captain().CanUpgradeWeapon(-1)) << "no levels cost nothing";
    // Ten attack levels add 10 x 0.02 s. The five grade levels add nothing, or the result would be
    // 10.3.
    EXPECT_FLOAT_EQ(captain().ReviveTime(), 10.2f);
    EXPECT_EQ(captain().BatttleTowerHPBonus(), 5);
}

// Three levels from 0 cost 100 + 150 + 200 = 450 fame. One fame less must change neither level nor
// purse and send no notice; counts 0 and -1 are refused the same way despite enough fame.
TEST_F(Captain, UpgradesAreAllOrNothingAndTellTheCurrentState)
{
    RecordingState state;
    captain().SetCurrentState(&state);
    struct Pair {
        const char* name;
        bool (SuperHeroModel::*tryIt)(std::int32_t);
        // A reference to the live counter in the record, so resetting it and reading it back touch
        // the value the model upgrades.
        QMModel::SecValueInt32& level;
        char notice;
    };
    const Pair pairs[] = {{"weapon", &SuperHeroModel::TryUpgradeWeapon, record().ATTLevel, 'W'},
        {"armour", &SuperHeroModel::TryUpgradeArmor, record().HPLevel, 'A'},
        {"shield", &SuperHeroModel::TryUpgradeShield, record().DEFLevel, 'S'}};
    for (const Pair& pair : pairs) {
        for (const auto& [n, fame, succeeds] :
            {std::tuple{3, 450, true}, {3, 449, false}, {0, 450, false}, {-1, 450, false}}) {
            SCOPED_TRACE(std::string(pair.name) + " x" + std::to_string(n) + " with " + std::to_string(fame));
            pair.level.SetValue(0);
            state.calls.clear();
            wallet().Fame.SetValue(fame);
            EXPECT_EQ((captain().*pair.tryIt)(n), succeeds);
            EXPECT_EQ(pair.level.Value(), succeeds ? 3 : 0);
            EXPECT_EQ(wallet().Fame.Value(), succeeds ? 0 : fame);
            EXPECT_EQ(state.calls, succeeds ? std::string(1, pair.notice) : "");
        }
    }
    wallet().Fame.SetValue(std::numeric_limits<std::int64_t>::max());
    // Two levels from here would pass the int32 maximum by one. They cost about 2.1e11 fame, well
    // within the int64 maximum held, so the refusal comes from the level range and not from the
    // price.
    record().ATTLevel.SetValue(std::numeric_limits<std::int32_t>::max() - 1);
    EXPECT_FALSE(captain().TryUpgradeWeapon(2)) << "a level past the int32 range is refused";
    // The model outlives the local state object, so the pointer must not stay behind.
    captain().SetCurrentState(nullptr);
}

// The check takes levels beyond the next one and the purchase takes a count, so CanUpgradeGrade(0)
// goes with TryUpgradeGrade(1), and 9 with 10. Fame far exceeds these prices, which leaves the cap
// as the only reason to refuse.
TEST_F(Captain, TheGradeStopsAtTwoHundred)
{
    wallet().Fame.SetValue(1'000'000'000);
    record().GradeLevel.SetValue(199);
    EXPECT_TRUE(captain().CanUpgradeGrade(0));
    EXPECT_TRUE(captain().TryUpgradeGrade(1));
    EXPECT_EQ(record().GradeLevel.Value(), 200);
    EXPECT_FALSE(captain().CanUpgradeGrade(0));
    EXPECT_FALSE(captain().TryUpgradeGrade(1));
    record().GradeLevel.SetValue(195);
    EXPECT_FALSE(captain().CanUpgradeGrade(9));
    // Ten levels from 195 would end at 205. The request is refused whole rather than cut to the
    // five that fit, and those five then succeed, landing exactly on 200.
    EXPECT_FALSE(captain().TryUpgradeGrade(10));
    EXPECT_TRUE(captain().TryUpgradeGrade(5));
}

// Costumes are opened one after another and none is selected, so the bonuses come from owning
// them, not from wearing them.
TEST_F(Captain, CostumesChangeTheStatsTheyNameWhileOwned)
{
    record().BossRewardBonusHP.SetValue(10);
    record().OpenCostume(CaptainCostume::GOMGOMGOM);
    // The base HP of 200 gives 20 at 10 %, doubled to 40. The same costume doubles the base to
    // 400, and the boss bonus is added after that.
    EXPECT_EQ(captain().CurHPBossBonus(), 40) << "10 % of the stepper value x 2";
    EXPECT_EQ(captain().CurHP(), 400 + 40);
    record().OpenCostume(CaptainCostume::Attack);
    EXPECT_FLOAT_EQ(captain().DamageBuff(), 1.4f);
    record().OpenCostume(CaptainCostume::Red);
    // 20 x 1.5 = 30 with the Attack costume already owned: its bonus shows in DamageBuff and does
    // not enter this value.
    EXPECT_EQ(captain().Damage()->Value(), 30) << "+50 % on stage 0";
    record().OpenCostume(CaptainCostume::Pheonix);
    for (int i = 0; i < 5; ++i) {
        SuperHeroStatus::Instance().Upgrade(CaptainCostume::Pheonix);
    }
    EXPECT_FLOAT_EQ(captain().ReviveTime(), 0.0f) << "at its top level the revive is instant";
    wallet().MagicStone.SetValue(1'000'000);
    EXPECT_FALSE(captain().HasMoreCostumeLevel(CaptainCostume::Pheonix));
    // At the top level the purchase must fail before paying, which the untouched million stones
    // confirm.
    EXPECT_FALSE(captain().TryUpgradeCostume(CaptainCostume::Pheonix));
    EXPECT_EQ(wallet().MagicStone.Value(), 1'000'000);
    EXPECT_EQ(captain().CostumeUpgradePrice(CaptainCostume::Default), 100);
    EXPECT_TRUE(captain().TryUpgradeCostume(CaptainCostume::Default));
    EXPECT_EQ(wallet().MagicStone.Value(), 1'000'000 - 100);
    EXPECT_EQ(captain().CostumeUpgradeEffect(CaptainCostume::Default), "Effect +1%");
}

TEST_F(Captain, BuyingAndWearingCostumes)
{
    // With the largest possible purse, lack of gold cannot explain the refusal.
    wallet().Gold.SetValue(std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(captain().canBuyCostume(CaptainCostume::Default)) << "the default costume is not sold";

    wallet().Gold.SetValue(5'000'000);
    wallet().MagicStone.SetValue(77);
    EXPECT_TRUE(captain().tryBuyCostume(CaptainCostume::Poor));
    EXPECT_EQ(wallet().Gold.Value(), 0);
    EXPECT_EQ(wallet().MagicStone.Value(), 77);
    wallet().Gold.SetValue(5'000'000);
    // The check still says yes for an owned costume; ownership is refused in tryBuyCostume, so a
    // yes here does not promise that a purchase will succeed.
    EXPECT_TRUE(captain().canBuyCostume(CaptainCostume::Poor));
    EXPECT_FALSE(captain().tryBuyCostume(CaptainCostume::Poor)) << "an owned costume is not paid twice";
    EXPECT_EQ(wallet().Gold.Value(), 5'000'000);
    EXPECT_FALSE(captain().tryBuyCostume(CaptainCostume::Red)) << "600 gems, 77 held";

    SkinnedCaptain view;
    ObjectsStatus::Instance().SuperHero = &view;
    // Red was never bought, so it cannot be worn. Poor is owned, and selecting it updates both the
    // record and the skin of the registered object.
    EXPECT_FALSE(captain().trySelectCostume(CaptainCostume::Red));
    EXPECT_TRUE(captain().trySelectCostume(CaptainCostume::Poor));
    EXPECT_EQ(record().CurrentCostume(), CaptainCostume::Poor);
    EXPECT_EQ(view.skin, "9");
    // Cleared because the view is local while the status object lives on.
    ObjectsStatus::Instance().SuperHero = nullptr;

    // The colour tag tells ownership: Poor was bought above and gets the orange one, Red was not
    // and gets grey.
    EXPECT_EQ(captain().CostumeEffectString(CaptainCostume::Poor), "[FF7417]Captain defence[-]");
    EXPECT_EQ(captain().CostumeEffectString(CaptainCostume::Red), "[777777]Captain damage[-]");
    // The total joins the fresh captain's 20 % with the costume's own 20 %, although Attack is not
    // owned in this test.
    EXPECT_EQ(captain().CostumeEffectValueString(CaptainCostume::Attack), "+20% (total 40%)");
    EXPECT_THROW(captain().CostumeEffectTypeString(static_cast<CaptainCostume>(10)), std::invalid_argument);
    EXPECT_THROW(SuperHeroModel::SuperHeroCostumeSkinName(static_cast<CaptainCostume>(-1)), std::invalid_argument);
}
