/*
 * Drives coin research through its model and checks the two status singletons behind it: levels
 * are raised in CoinResearchStatus, while gold and coins sit in CommonStatus. A test first brings
 * items to chosen levels and, where payment matters, fills the purse; then it asks the model for
 * rates, effects or texts, or attempts an upgrade. The order matters, because prices are read from
 * the model at the moment the purse is filled.
 */
#include <gtest/gtest.h>

#include "data/CoinResearchStatus.h"
#include "data/CommonStatus.h"
#include "heroes/CoinResearchModel.h"
#include "platform/random/ScriptedRandom.h"
#include "tests/heroes/HeroesFixture.h"

using namespace Model;
using HeroesTest::HeroesFixture;

namespace {

class CoinLaboratory : public HeroesFixture {
protected:
    static CoinResearchModel& lab() { return CoinResearchModel::Instance(); }
    // Levels up one step at a time through the status, so nothing is paid and no roll is made. An
    // item already at or above the level is left as it is; this cannot lower one.
    static void setLevel(CoinResearch item, int level)
    {
        while (lab().Level(item) < level) {
            CoinResearchStatus::Instance().LevelUp(item);
        }
    }
    // Gives exactly the price of the next upgrade, so one payment leaves both gold and coins at 0.
    static void fund(CoinResearch item)
    {
        CommonStatus::Instance().Gold.SetValue(lab().NeedGold(item));
        CommonStatus::Instance().Coin.SetValue(lab().NeedCoin(item));
    }
};

} // namespace

TEST_F(CoinLaboratory, AnUpgradePaysFirstAndOnlyTheRollDecidesTheLevel)
{
    fund(CoinResearch::Dungeon);
    EXPECT_EQ(lab().UpgradeProbability(CoinResearch::Dungeon), 100);
    EXPECT_TRUE(lab().TryUpgrade(CoinResearch::Dungeon)) << "a rate of 100 always succeeds";
    EXPECT_EQ(lab().Level(CoinResearch::Dungeon), 1);
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), 0);

    setLevel(CoinResearch::BattleTower, 10);
    fund(CoinResearch::BattleTower);
    ASSERT_LT(lab().UpgradeProbability(CoinResearch::BattleTower), 100);
    // The rate is below 100 here, so the roll decides; the scripted 9999 is the roll that has to
    // miss.
    Platform::Random::SetInstance(std::make_unique<Platform::ScriptedRandom>(std::initializer_list<int>{9999}));
    EXPECT_FALSE(lab().TryUpgrade(CoinResearch::BattleTower));
    EXPECT_EQ(lab().Level(CoinResearch::BattleTower), 10);
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), 0) << "a failed roll keeps the payment";
    EXPECT_EQ(CommonStatus::Instance().Coin.Value(), 0);

    CommonStatus::Instance().Gold.SetValue(1'000'000'000);
    // Gold is plentiful and coins are one short, so only the coins can cause the refusal.
    CommonStatus::Instance().Coin.SetValue(lab().NeedCoin(CoinResearch::BattleTower) - 1);
    EXPECT_FALSE(lab().CanUpgrade(CoinResearch::BattleTower));
    EXPECT_FALSE(lab().TryUpgrade(CoinResearch::BattleTower));
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), 1'000'000'000) << "short coins pay nothing";

    setLevel(CoinResearch::TouchGold, lab().MaxLevel());
    CommonStatus::Instance().Coin.SetValue(1'000'000'000);
    EXPECT_FALSE(lab().HasMoreLevel(CoinResearch::TouchGold));
    EXPECT_FALSE(lab().TryUpgrade(CoinResearch::TouchGold));
}

TEST_F(CoinLaboratory, DamageBoostsAddTheItemsOfModeReachKindAndDragon)
{
    // Effects are 2 % a level, the dragons 3 %.
    setLevel(CoinResearch::Dungeon, 1);
    setLevel(CoinResearch::BattleTower, 2);
    setLevel(CoinResearch::MilliAttack, 3);
    setLevel(CoinResearch::RangeAttack, 4);
    setLevel(CoinResearch::PhysicalAttack, 5);
    setLevel(CoinResearch::MagicalAttack, 6);
    setLevel(CoinResearch::RedDragon, 7);
    const auto warrior = static_cast<std::int32_t>(StoreType::Warrior);
    const auto magician = static_cast<std::int32_t>(StoreType::Magician);
    // Warrior adds the melee and physical items: 1 x 2 + 3 x 2 + 5 x 2 = 18. Magician adds the
    // ranged and magical ones instead: 2 + 4 x 2 + 6 x 2 = 22.
    EXPECT_EQ(lab().DungeonEffect(warrior), 2 + 6 + 10);
    EXPECT_EQ(lab().DungeonEffect(magician), 2 + 8 + 12);
    EXPECT_EQ(lab().BattleTowerEffect(warrior), 4 + 6 + 10);
    // Dragon 2 brings in RedDragon at 7 x 3 = 21, on top of the same 20 the battle tower gives
    // this class.
    EXPECT_EQ(lab().WorldRaidEffect(warrior, 2), 4 + 6 + 10 + 21);
    EXPECT_EQ(lab().WorldRaidEffect(warrior, 4), 4 + 6 + 10) << "no such dragon";
    EXPECT_EQ(lab().DungeonEffect(22), 2) << "class 22 has no reach or kind";
}

TEST_F(CoinLaboratory, TheTouchGoldDescriptionEndsWithAnArrow)
{
    setLevel(CoinResearch::TouchGold, 2);
    EXPECT_EQ(lab().Ability(CoinResearch::TouchGold), "[000000]Adds gold to every battlefield tap[-] [FF0000](20\u2191)[-]");
    EXPECT_EQ(lab().Ability(CoinResearch::Dungeon), "[000000]Raises hero damage in the dungeon[-] [FF0000](0%)[-]");
    EXPECT_EQ(lab().Name(CoinResearch::CaptainHP), "Captain HP");
}
