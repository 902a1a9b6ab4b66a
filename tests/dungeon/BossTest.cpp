// The boss timer and booking, and the boss-reward offer with its tiers and pay-outs.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/ObjectsStatus.h"
#include "data/SuperHeroStatus.h"
#include "dungeon/BattleModel.h"
#include "dungeon/BossBooking.h"
#include "dungeon/BossMonsterModel.h"
#include "framework/model/Util.h"
#include "platform/random/ScriptedRandom.h"
#include "tests/dungeon/DungeonFixture.h"

using namespace Model;
using DungeonTest::DungeonFixture;

namespace {

// Booking and rewards are shared instances, reached here by reference. The constructor zeroes the
// three gem timings so that no gem size starts a test still resting from an earlier pay-out.
class Boss : public DungeonFixture {
protected:
    Boss()
    {
        rewards.lastRewardTimingGemSmall = 0;
        rewards.lastRewardTimingGemMed = 0;
        rewards.lastRewardTimingGemLarge = 0;
    }
    // Draws up to 200 times and stops at the first match, so true is certain while false is only
    // overwhelmingly likely: a type drawn one time in five would be missed 200 times with a chance
    // of about 0.8^200. Each draw gets a new BossReward(3), so an earlier pick cannot keep a type
    // out.
    bool offered(BossRewardType type, int tier)
    {
        for (int i = 0; i < 200; ++i) {
            if (rewards.getRewardInTier(tier, BossReward(3)) == type) {
                return true;
            }
        }
        return false;
    }

    BossBooking& booking = BossBooking::Instance();
    BossMonsterModel& rewards = BossMonsterModel::Instance();
};

} // namespace

TEST_F(Boss, TheTimerRunsFromFloorFortyNineAndAllowsBookingAfterTenMinutes)
{
    CommonStatus::Instance().Level.SetValue(48);
    // 700 seconds would be more than enough, but below floor 49 they do not count, and the button
    // does nothing while booking is not allowed.
    booking.Update(700, false);
    EXPECT_FALSE(booking.CanBookBoss());
    booking.BossMonsterEntranceButton();
    EXPECT_FALSE(booking.IsBossBooked());

    CommonStatus::Instance().Level.SetValue(49);
    booking.Update(599, false);
    EXPECT_FALSE(booking.CanBookBoss());
    // One second left after 599 shows that the limit is 600 and that none of the 700 seconds from
    // floor 48 were carried over.
    EXPECT_EQ(booking.RemainSeconds(), 1);
    // Time passed with true as the second argument is not counted: 599 + 30 would have gone past
    // 600, yet it still takes the next single second to allow the booking.
    booking.Update(30, true);
    EXPECT_FALSE(booking.CanBookBoss());
    booking.Update(1, false);
    EXPECT_TRUE(booking.CanBookBoss());
    booking.BossMonsterEntranceButton();
    EXPECT_TRUE(booking.IsBossBooked());
    // The button is a toggle, so a second press takes the booking back.
    booking.BossMonsterEntranceButton();
    EXPECT_FALSE(booking.IsBossBooked());
}

TEST_F(Boss, TheWaitedTimeIsSavedAndContinuesAfterARestart)
{
    CommonStatus::Instance().Level.SetValue(60);
    booking.Update(400, false);
    EXPECT_FLOAT_EQ(ObjectsStatus::Instance().BossMonsterWaitingTime.Value(), 400);
    // Restart must leave the saved waiting time alone: the 400 seconds stored before it and the
    // 200 after it make up the 600.
    booking.Restart();
    booking.Update(200, false);
    EXPECT_TRUE(booking.CanBookBoss());
}

TEST_F(Boss, ABookedBossComesWithTheNextMonsterAndRestartsTheTimer)
{
    CommonStatus::Instance().Level.SetValue(60);
    booking.Update(600, false);
    booking.BossMonsterEntranceButton();
    // Preparing the next monster uses up the booking: the boss becomes the current one, the booked
    // flag drops and the waiting time goes back to 0.
    Prepare();
    EXPECT_TRUE(booking.IsBossNow());
    EXPECT_FALSE(booking.IsBossBooked());
    EXPECT_FALSE(booking.CanBookBoss());
    EXPECT_EQ(ObjectsStatus::Instance().BossMonsterWaitingTime.Value(), 0);
    // The boss's HP is doubled by the view; no resistance.
    EXPECT_EQ(monster.resistance, MonsterResistance::None);
    // The timer stands still while the boss fights.
    booking.Update(900, false);
    // The 900 seconds would have been enough for a new booking if they had counted.
    EXPECT_FALSE(booking.CanBookBoss());

    // Emptied so that the log holds only what RetireBoss sets off; the comparison below is by
    // order too.
    calls.clear();
    booking.RetireBoss();
    EXPECT_FALSE(booking.IsBossNow());
    EXPECT_EQ(calls, (DungeonTest::CallLog{"monster retires", "indicator", "normal look"}));
    // A retired boss is not a beaten one, so the clear count stays.
    EXPECT_EQ(CommonStatus::Instance().BossClearCount.Value(), 0);
}

TEST_F(Boss, TheFirstBossAlwaysOffersMediumGemsLastAndNoOfferRepeats)
{
    // The medium gem is tied to the last entry when the clear count is 1. From a count of 2 on,
    // the test asks only for three different rewards, none of them None.
    CommonStatus::Instance().BossClearCount.SetValue(1);
    for (int i = 0; i < 100; ++i) {
        const BossReward offer = rewards.GetReward();
        ASSERT_EQ(offer.Rewards.size(), 3u);
        EXPECT_EQ(offer.Rewards[2], BossRewardType::Gem_Medium);
        EXPECT_EQ(std::set<BossRewardType>(offer.Rewards.begin(), offer.Rewards.end()).size(), 3u);
    }
    CommonStatus::Instance().BossClearCount.SetValue(2);
    for (int i = 0; i < 100; ++i) {
        const BossReward offer = rewards.GetReward();
        EXPECT_EQ(std::set<BossRewardType>(offer.Rewards.begin(), offer.Rewards.end()).size(), 3u);
        EXPECT_EQ(std::count(offer.Rewards.begin(), offer.Rewards.end(), BossRewardType::None), 0);
    }
}

TEST_F(Boss, TiersAreRolledFromTheLastEntryToTheFirst)
{
    auto random = std::make_unique<Platform::ScriptedRandom>();
    // The reference is taken before the pointer is moved away, because the script is still filled
    // after the random source has taken ownership of it.
    Platform::ScriptedRandom& draws = *random;
    Platform::Random::SetInstance(std::move(random));
    // Any count but 1 will do here, since at 1 the last entry would be the medium gem whatever the
    // draws say.
    CommonStatus::Instance().BossClearCount.SetValue(5);
    // Entry 3: the 3 % roll succeeds (tier 0), the first candidate.
    draws.PushInt(299);
    // The rolls count in hundredths of a percent: 3 % means below 300, so 299 succeeds and the 301
    // of the next entry fails.
    draws.PushInt(0);
    // Entry 2: 3 % fails, 47 % succeeds (tier 1), the fourth candidate (touch gold).
    draws.PushInt(301);
    // The second roll is a fresh draw, made only because the first one failed; 4699 is just below
    // the 4700 of 47 %.
    draws.PushInt(4699);
    draws.PushInt(3);
    // Entry 1: both fail (tier 2), the last candidate.
    draws.PushInt(9999);
    draws.PushInt(9999);
    draws.PushInt(2);
    const BossReward offer = rewards.GetReward();
    // All eight draws are used: two for entry 3, whose first roll succeeds, and three each for the
    // others, which need a second roll.
    EXPECT_TRUE(draws.Exhausted());
    // Entry 3 is drawn first but stays last in the offer, so the list reads in the reverse order
    // of the draws.
    EXPECT_EQ(offer.Rewards,
        (std::vector<BossRewardType>{
            BossRewardType::Fame_Small, BossRewardType::TouchGold, BossRewardType::Gold_Large}));
}

TEST_F(Boss, ATakenGemSizeRestsForHalfAnHourAndMaxedCaptainBonusesLeaveTierOne)
{
    EXPECT_TRUE(offered(BossRewardType::Gem_Large, 0));
    rewards.lastRewardTimingGemLarge = QMModel::Util::GetTickCount();
    EXPECT_FALSE(offered(BossRewardType::Gem_Large, 0));
    // Each gem size rests by its own timing, so a large gem just taken does not hold back the
    // medium one.
    EXPECT_TRUE(offered(BossRewardType::Gem_Medium, 1));
    // A gem taken exactly the limit ago is on offer again, so the end of the rest is inclusive.
    rewards.lastRewardTimingGemLarge = QMModel::Util::GetTickCount() - BossMonsterModel::GemTimingLimit;
    EXPECT_TRUE(offered(BossRewardType::Gem_Large, 0));

    SuperHero& captainRecord = SuperHeroStatus::Instance().Get();
    // 500 is the cap of each captain bonus. A bonus that has reached it drops out of the
    // candidates, and Apply refuses it as well.
    captainRecord.BossRewardBonusDamage.SetValue(500);
    captainRecord.BossRewardBonusHP.SetValue(500);
    captainRecord.BossRewardBonusDefence.SetValue(500);
    std::set<BossRewardType> tierOne;
    // Collects what 300 draws bring up, which is enough for each remaining candidate to turn up at
    // least once with near certainty.
    for (int i = 0; i < 300; ++i) {
        tierOne.insert(rewards.getRewardInTier(1, BossReward(3)));
    }
    EXPECT_EQ(tierOne,
        (std::set<BossRewardType>{BossRewardType::Gold_Medium, BossRewardType::Gem_Medium, BossRewardType::Fame_Medium,
            BossRewardType::TouchGold}));
    // Tiers run from 0 to 2, and a number beyond them throws.
    EXPECT_THROW(rewards.getRewardInTier(3, BossReward(3)), std::invalid_argument);
}

TEST_F(Boss, RewardsPayTheirQuantities)
{
    // Gold rewards are a stretch of income: 10.5 a second gives 1890 for the small one, which is
    // 180 seconds, and 6300 for the large one, which is 600 seconds.
    income.goldPerSecond = 10.5;
    income.famePerSecond = 2.0;
    CommonStatus& status = CommonStatus::Instance();
    status.Gold.SetValue(0);
    status.Fame.SetValue(0);
    status.MagicStone.SetValue(0);
    struct Case {
        BossRewardType type;
        std::int64_t quantity;
    };
    for (const Case c : {Case{BossRewardType::Gold_Small, 1890}, Case{BossRewardType::Gold_Large, 6300},
             Case{BossRewardType::Fame_Medium, 700}, Case{BossRewardType::Gem_Small, 3},
             Case{BossRewardType::Gem_Large, 15}, Case{BossRewardType::TouchGold, 1},
             Case{BossRewardType::Captain_HP, 1}}) {
        EXPECT_EQ(rewards.GetQuantity(c.type), c.quantity) << static_cast<int>(c.type);
        EXPECT_TRUE(rewards.Apply(c.type));
    }
    EXPECT_EQ(status.Gold.Value(), 1890 + 6300);
    EXPECT_EQ(status.Fame.Value(), 700);
    EXPECT_EQ(status.MagicStone.Value(), 18);
    EXPECT_EQ(status.BossRewardTouchGold.Value(), 1);
    EXPECT_EQ(SuperHeroStatus::Instance().Get().BossRewardBonusHP.Value(), 1);
    // Paying a small gem stamps only its own timing. The medium size was not paid in the loop, so
    // its timing is still 0.
    EXPECT_GT(rewards.lastRewardTimingGemSmall, 0);
    EXPECT_EQ(rewards.lastRewardTimingGemMed, 0);

    // Without income a gold reward is worth 0, and a captain bonus at its cap has quantity 0 and
    // is not applied.
    income.goldPerSecond = 0;
    EXPECT_EQ(rewards.GetQuantity(BossRewardType::Gold_Medium), 0);
    SuperHeroStatus::Instance().Get().BossRewardBonusDamage.SetValue(500);
    EXPECT_FALSE(rewards.Apply(BossRewardType::Captain_Damage));
    EXPECT_EQ(rewards.GetQuantity(BossRewardType::Captain_Damage), 0);
    EXPECT_THROW(rewards.GetQuantity(BossRewardType::None), std::invalid_argument);
}
