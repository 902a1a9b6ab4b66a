/*
 * Covers the buying of store land, grade and level upgrades, construction time, the build score
 * and the swap mode. The tests drive the store model and check what it leaves in the shared
 * singletons: the wallet, the lands, the road slots and the per-class status. Expected prices and
 * build times mostly come from the same data table the model uses, so a wallet can be set to the
 * exact price or one below it. Fakes for the heroes and the tutorial are put in place by
 * constructing them, and a test keeps them alive while it needs them.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/GameModels.h"
#include "data/LandStatus.h"
#include "data/PackageStatus.h"
#include "data/RoadStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "tests/town/TownFixture.h"
#include "tests/town/TownLinkFakes.h"
#include "town/LandStoreModel.h"

using namespace Model;
using State = Land::State;

namespace {

// Arguments run grade, level, class. Row (0, 0, type) holds the price and build time of a first
// purchase, (1, 0, type) the price of the grade upgrade and (0, 1, type) that of the level
// upgrade.
const ValorkeepDataRow& row(int grade, int level, int type)
{
    return TownHeroesLink->StoreData().GetData(grade, level, type);
}

std::int64_t gold()
{
    return CommonStatus::Instance().Gold.Value();
}

std::int64_t gems()
{
    return CommonStatus::Instance().MagicStone.Value();
}

class LandStoreModelTest : public TownTests::TownFixture {
protected:
    LandStoreModel& model = LandStoreModel::Instance();
    LandStatus& lands = LandStatus::Instance();
};

TEST_F(LandStoreModelTest, ANewTownHoldsTheFreeClassesFinished)
{
    ASSERT_EQ(lands.Count(), 1);
    EXPECT_EQ(lands.getStoreType(0), HeroClass::Warrior);
    EXPECT_EQ(lands.getLandState(0), State::Store);
    EXPECT_EQ(RoadStatus::Instance().Count(), RoadStatus::RoadSlotsPerStore);
    // One class is built and 21 remain, which makes 22 classes in all.
    EXPECT_EQ(model.RemainStore(), 21);
}

TEST_F(LandStoreModelTest, BuyingAStorePaysInTheRowsCurrencyOrRefusesWithNothingTaken)
{
    struct Case {
        const char* name;
        int type;
        std::int64_t gold, gems;
        bool bought;
        std::int64_t goldAfter, gemsAfter;
    };
    const std::int64_t magician = row(0, 0, HeroClass::Magician).BuildPrice.Value();
    const std::int64_t merchant = row(0, 0, HeroClass::Merchant).BuildPrice.Value();
    ASSERT_EQ(row(0, 0, HeroClass::Merchant).OpenType, 1);
    // The currency that is not asked for is left large in the refusals, so a purchase that fell
    // back on it would be noticed. The After columns equal the starting wallet in every refused
    // case.
    const std::vector<Case> cases{
        {"gold, enough", HeroClass::Magician, magician, 0, true, 0, 0},
        {"gold, one short", HeroClass::Magician, magician - 1, 1'000'000, false, magician - 1, 1'000'000},
        {"gems, enough, gold untouched", HeroClass::Merchant, 1'000'000'000, merchant, true, 1'000'000'000, 0},
        {"gems, one short", HeroClass::Merchant, 1'000'000'000, merchant - 1, false, 1'000'000'000, merchant - 1},
        {"class already in the town", HeroClass::Warrior, 1'000'000, 1'000'000, false, 1'000'000, 1'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartNewTown();
        SetWallet(c.gold, c.gems);
        int notices = 0;
        // The callback captures this round's counter by reference, so it is registered anew after
        // every StartNewTown.
        model.registBuyStoreStakeHolder({this, "count", [&notices] { ++notices; }});

        // canBuyStore answers only whether the wallet suffices. For the Warrior it says yes
        // although the class is already in the town, and tryBuyStoreLand is what refuses the
        // duplicate.
        EXPECT_EQ(model.canBuyStore(c.type), c.bought || c.type == HeroClass::Warrior);
        EXPECT_EQ(model.tryBuyStoreLand(c.type), c.bought);
        EXPECT_EQ(gold(), c.goldAfter);
        EXPECT_EQ(gems(), c.gemsAfter);
        EXPECT_EQ(lands.Count(), c.bought ? 2 : 1);
        EXPECT_EQ(RoadStatus::Instance().Count(), lands.Count() * RoadStatus::RoadSlotsPerStore);
        EXPECT_EQ(notices, c.bought ? 1 : 0);
        if (c.bought) {
            EXPECT_EQ(lands.getLandState(1), State::UnderContruction);
            EXPECT_EQ(lands.FindStoreIndex(c.type), 1);
        }
    }
}

TEST_F(LandStoreModelTest, WithNoLandLeftAPurchaseIsRefusedBeforePaying)
{
    // Opens lands without buying a class, so the town is full while Magician is still unbuilt. The
    // gold would cover that store, which leaves the missing land as the only ground for refusal.
    while (lands.Count() < LandStoreModel::StoreClasses) {
        lands.OpenLand();
    }
    SetWallet(1'000'000, 0);
    EXPECT_EQ(model.nextStoreType(), -1);
    EXPECT_FALSE(model.tryBuyStoreLand(HeroClass::Magician));
    EXPECT_EQ(gold(), 1'000'000);
    EXPECT_EQ(lands.Count(), LandStoreModel::StoreClasses);
}

TEST_F(LandStoreModelTest, BuyingEveryClassLeavesNoneToBuy)
{
    // Both currencies are filled because some classes cost gold and others gems.
    SetWallet(100'000'000'000, 100'000);
    EXPECT_EQ(model.nextStoreType(), 1);
    for (const int type : model.RemainStoreTypes()) {
        ASSERT_TRUE(model.tryBuyStoreLand(type)) << type;
    }
    EXPECT_EQ(model.RemainStore(), 0);
    EXPECT_TRUE(model.RemainStoreTypes().empty());
    EXPECT_EQ(model.nextStoreType(), -1);
}

TEST_F(LandStoreModelTest, RemainStoreTypesListsTheUnbuiltClassesAscending)
{
    // Built out of order on purpose, Archer before Magician. With the Warrior that makes three
    // classes gone; Thief is the only one left below 4, so 4 comes second in the list.
    PutFinishedStore(HeroClass::Archer);
    PutFinishedStore(HeroClass::Magician);
    const std::vector<int> remaining = model.RemainStoreTypes();
    ASSERT_EQ(static_cast<int>(remaining.size()), model.RemainStore());
    EXPECT_EQ(remaining.front(), HeroClass::Thief);
    EXPECT_EQ(remaining[1], 4);
    EXPECT_EQ(remaining.back(), 21);
}

TEST_F(LandStoreModelTest, PurchaseNoticesRunLandsFirstAndARepeatedRegistrationReplacesTheFirst)
{
    std::vector<std::string> calls;
    // The values are irrelevant: the two variables lend their addresses as the identity of two
    // owners.
    const int a = 0;
    const int b = 0;
    model.registBuyLandStakeHolder({&a, "land", [&calls] { calls.push_back("A"); }});
    model.registBuyStoreStakeHolder({&a, "store", [&calls] { calls.push_back("S"); }});
    model.registBuyLandStakeHolder({&b, "land", [&calls] { calls.push_back("B"); }});
    // Same owner and name as the first registration, so A is dropped. A2 joins at the end instead
    // of taking the old place, which is why B runs before it.
    model.registBuyLandStakeHolder({&a, "land", [&calls] { calls.push_back("A2"); }});
    // Another operation of the same object is another callback.
    model.registBuyLandStakeHolder({&a, "other", [&calls] { calls.push_back("O"); }});

    SetWallet(row(0, 0, HeroClass::Magician).BuildPrice.Value(), 0);
    ASSERT_TRUE(model.tryBuyStoreLand(HeroClass::Magician));
    // S was registered second but runs last, since store notices follow all the land notices.
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A2", "O", "S"}));

    calls.clear();
    // Starting a new game drops the registrations, so calling the stakeholders directly afterwards
    // reaches nobody.
    model.InitAsFirstPlay();
    model.CallLandStoreStakeholders();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LandStoreModelTest, GradeUpgradeTakesGoldOnceAndRestartsEveryLevelsTimer)
{
    const TownTests::FakeTownHeroes heroes;
    const std::vector<std::pair<int, int>>& restarted = heroes.restarted;
    // Raised to level 1 first, so there are two levels, 0 and 1, whose timers the grade upgrade
    // has to restart.
    ZadaradeveStatus::Instance().getStatus(HeroClass::Warrior).SetStoreLV(1);
    const std::int64_t price = row(1, 0, HeroClass::Warrior).BuildPrice.Value();

    SetWallet(price - 1, 0);
    EXPECT_FALSE(model.CanUpgradeStore(HeroClass::Warrior));
    EXPECT_FALSE(model.tryUpgradeStore(HeroClass::Warrior));
    EXPECT_EQ(gold(), price - 1);

    // Twice the price, so that the second attempt below can still be paid and fails only because
    // no further grade exists.
    SetWallet(price * 2, 0);
    EXPECT_TRUE(model.tryUpgradeStore(HeroClass::Warrior));
    EXPECT_EQ(gold(), price);
    EXPECT_EQ(ZadaradeveStatus::Instance().getStatus(HeroClass::Warrior).GetGrade(), 1);
    EXPECT_EQ(restarted, (std::vector<std::pair<int, int>>{{HeroClass::Warrior, 0}, {HeroClass::Warrior, 1}}));

    EXPECT_FALSE(model.existStoreGrade(HeroClass::Warrior));
    EXPECT_FALSE(model.tryUpgradeStore(HeroClass::Warrior));
    EXPECT_EQ(gold(), price);
}

TEST_F(LandStoreModelTest, LevelUpgradeTakesGemsOnceAndMarksTheClassPackage)
{
    struct Case {
        int type;
        // Null marks a class for which no package is expected.
        const PackageApplyStatus* package;
    };
    const PackageApplyStatus warriorPackage = PackageApplyStatus::PKG_No2_WarriorOfHP;
    const PackageApplyStatus fighterPackage = PackageApplyStatus::PKG_No2_MetalFighter;
    for (const Case& c : {Case{HeroClass::Warrior, &warriorPackage}, Case{HeroClass::Fighter, &fighterPackage},
             Case{HeroClass::Thief, nullptr}}) {
        SCOPED_TRACE(c.type);
        const TownTests::FakeTownHeroes heroes;
        const std::vector<std::pair<int, int>>& restarted = heroes.restarted;
        const std::int64_t price = row(0, 1, c.type).BuildPrice.Value();
        SetWallet(1'000'000, price - 1);
        EXPECT_FALSE(model.tryLevelStore(c.type));
        EXPECT_EQ(gems(), price - 1);

        SetWallet(1'000'000, price);
        EXPECT_TRUE(model.tryLevelStore(c.type));
        EXPECT_EQ(gems(), 0);
        EXPECT_EQ(gold(), 1'000'000);
        EXPECT_EQ(CommonStatus::Instance().CMagicStone.Value(), price);
        EXPECT_EQ(model.StoreLevel(c.type), 1);
        // Only the new level's timer starts here, whereas a grade upgrade restarts those of all
        // levels.
        EXPECT_EQ(restarted, (std::vector<std::pair<int, int>>{{c.type, 1}}));
        if (c.package != nullptr) {
            EXPECT_TRUE(PackageStatus::Instance().IsSet(*c.package));
        }

        // Both currencies are ample now, so the refusal comes from there being no level after 1.
        SetWallet(1'000'000, 1'000'000);
        EXPECT_FALSE(model.existStoreLevel(c.type));
        EXPECT_FALSE(model.tryLevelStore(c.type));
        EXPECT_EQ(gems(), 1'000'000);
    }
}

TEST_F(LandStoreModelTest, ConstructionAdvancesOverTheHeartbeatExceptDuringTheTutorial)
{
    ASSERT_EQ(GameModels::LandStoreHeartbeat(), &model);
    const float buildTime = static_cast<float>(row(0, 0, HeroClass::Magician).BuildTime.Value());
    // Keeps buildTime - 0.5 clearly above zero in the pulses below.
    ASSERT_GT(buildTime, 1.0f);
    SetWallet(row(0, 0, HeroClass::Magician).BuildPrice.Value(), 0);
    ASSERT_TRUE(model.tryBuyStoreLand(HeroClass::Magician));

    TownTests::FakeTownTutorial tutorial;
    // Time pulsed during the tutorial is lost, not saved up. With a build time of 60, these 120
    // count for nothing, the next 59.5 leave the store unfinished, and the last 0.5 completes it.
    model.Pulse(buildTime * 2);
    EXPECT_EQ(lands.getLandState(1), State::UnderContruction);

    tutorial.running = false;
    model.Pulse(buildTime - 0.5f);
    EXPECT_EQ(lands.getLandState(1), State::UnderContruction);
    model.Pulse(0.5f);
    EXPECT_EQ(lands.getLandState(1), State::Store);
}

TEST_F(LandStoreModelTest, BuildScoreSumsTheFirstEntriesWhateverTheOrderOfTheLands)
{
    SetWallet(1'000'000, 0);
    ASSERT_TRUE(model.tryBuyStoreLand(HeroClass::Archer));
    ASSERT_TRUE(model.tryBuyStoreLand(HeroClass::Magician));
    ASSERT_TRUE(model.tryBuyStoreLand(HeroClass::Thief));
    // Long enough to finish all three purchases in one pulse, so that the state of each land is
    // then set by the test alone.
    model.Pulse(1'000'000);
    // Three built stores and one under construction, at the back of the row and then at the front.
    lands.getLand(0).setState(State::UnderContruction);
    model.CalculateBuildScore();
    EXPECT_EQ(model.BuildScore(), 200 + 300 + 500 + 800);
    // The first call marks land 0 and the second names land 3 as its partner, so the two change
    // places. The same stores in another order must give the same 1800.
    lands.ChangeAndTestSwitchStatus(0);
    lands.ChangeAndTestSwitchStatus(3);
    model.CalculateBuildScore();
    EXPECT_EQ(model.BuildScore(), 1800);

    // An opened land that holds no store adds nothing to the score.
    lands.OpenLand();
    model.CalculateBuildScore();
    EXPECT_EQ(model.BuildScore(), 1800);
}

TEST_F(LandStoreModelTest, StoresFilteredByGradeHoldsTheClassesOfThatGrade)
{
    for (int grade = 0; grade <= 2; ++grade) {
        for (const int type : model.StoresFilteredByGrade(grade)) {
            EXPECT_EQ(row(0, 0, type).iHeroGrade, grade);
        }
    }
    // The loop shows that no list holds a class of another grade. The sizes adding up to 22 guard
    // against a class that is missing from all three.
    EXPECT_EQ(model.StoresFilteredByGrade(0).size() + model.StoresFilteredByGrade(1).size()
            + model.StoresFilteredByGrade(2).size(),
        22u);
    EXPECT_THROW(model.StoresFilteredByGrade(3), std::out_of_range);
    EXPECT_THROW(model.StoresFilteredByGrade(-1), std::out_of_range);
}

TEST_F(LandStoreModelTest, SkinNamesCarryTheLevelFromTheEnhancedLevelOn)
{
    // The suffix is the level plus one and appears from level 1 on, so level 1 gives _2, while 0
    // and -1 give the plain name. Without a level argument the class's stored level is used.
    EXPECT_EQ(LandStoreModel::StoreSkinName(HeroClass::Warrior, 0), "warrior_store");
    EXPECT_EQ(LandStoreModel::StoreSkinName(HeroClass::Warrior, -1), "warrior_store");
    EXPECT_EQ(LandStoreModel::StoreSkinName(HeroClass::Warrior, 1), "warrior_store_2");
    EXPECT_EQ(LandStoreModel::StoreSkinName(20, 1), "witchdoctor_store_2");
    ZadaradeveStatus::Instance().getStatus(HeroClass::Merchant).SetStoreLV(1);
    EXPECT_EQ(LandStoreModel::StoreSkinName(HeroClass::Merchant), "merchant_store_2");
}

TEST_F(LandStoreModelTest, SwitchModeAnswersItsValueFromBeforeTheFlip)
{
    EXPECT_FALSE(model.testAndChangeSwitchMode());
    EXPECT_TRUE(model.IsSwitchMode());
    EXPECT_TRUE(model.testAndChangeSwitchMode());
    EXPECT_FALSE(model.IsSwitchMode());
    // Switched on once more so that loadDataFile has a mode to reset; swap mode does not survive
    // loading.
    model.testAndChangeSwitchMode();
    model.loadDataFile();
    EXPECT_FALSE(model.IsSwitchMode());
}

} // namespace
