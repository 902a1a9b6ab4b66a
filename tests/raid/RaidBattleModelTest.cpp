/*
 * Checks the rules of a raid battle without its screen: who may enter, where fighters stand, how a
 * hit becomes score, how scores are gathered per kind of hero, and when a run repeats. The fixture
 * opens stores and classes and starts the fight, after which hits sent to the battle model raise
 * both the team's total and the attacker's entry. Scores stop at fixed ceilings instead of
 * overflowing.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "dungeon/view/HeroAnimations.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "heroes/HeroStatHolder.h"
#include "raid/battle/HeroDescFigure.h"
#include "raid/battle/HeroScores.h"
#include "raid/battle/WorldRaidRepeatModel.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "raid/state/HeroStateWorldRaidMove.h"
#include "tests/raid/RaidFightFixture.h"

namespace RaidTest {
namespace {

using Kind = Model::WorldRaidRepeatModel::Type;
using View::WorldRaidDragon;

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

std::shared_ptr<Model::HeroStatHolder> holder(int type, bool enhanced, bool epic, bool unique)
{
    return std::make_shared<Model::HeroStatHolder>(type, 0, 0, 0, enhanced, epic, unique);
}

// The stores and classes opened before the check. A store listed as unique counts for two
// fighters, its enhanced hero and its unique one.
struct EntryRow {
    std::vector<int> enhancedStores;
    std::vector<int> uniqueStores;
    std::vector<int> ssClasses;
    bool canEnter;
};

class CanEnterBattleTest : public RaidFightFixture, public ::testing::WithParamInterface<EntryRow> { };

TEST_P(CanEnterBattleTest, CountsEveryBuiltStoresEnhancedAndUniqueHeroAndEveryOpenedSSClass)
{
    const EntryRow& row = GetParam();
    for (const int type : row.enhancedStores) {
        OpenStore(type, false);
    }
    for (const int type : row.uniqueStores) {
        OpenStore(type, true);
    }
    for (const int type : row.ssClasses) {
        OpenSSClass(type);
    }
    EXPECT_EQ(battle.CanEnterBattle(), row.canEnter);
}

// The rows stand on both sides of three fighters: two enhanced heroes are too few and three
// suffice; one unique store gives two, and an SS class brings it to three.
INSTANTIATE_TEST_SUITE_P(Fighters, CanEnterBattleTest,
    ::testing::Values(EntryRow{{0, 5}, {}, {}, false}, EntryRow{{0, 5, 9}, {}, {}, true}, EntryRow{{}, {3}, {}, false},
        EntryRow{{}, {3}, {24}, true}, EntryRow{{}, {}, {23, 24, 30}, true}));

TEST_F(RaidFightFixture, FightersStandInClassOrderWithEmptyPlacesUntilPlaced)
{
    OpenStore(0, true);
    OpenStore(5, true);
    StartFight(WorldRaidDragon::GREEN_DRAGON, Kind::X1, false);

    const std::vector<View::HeroObject*> entries = battle.HeroList();
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(entries.size(), 44u);
    std::vector<std::size_t> filled;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] != nullptr) {
            filled.push_back(i);
        }
    }
    // Each class has two places, the enhanced hero at twice the class number and the unique one
    // right after it, so classes 0 and 5 fill 0, 1, 10 and 11.
    EXPECT_EQ(filled, (std::vector<std::size_t>{0, 1, 10, 11}));
    EXPECT_TRUE(StateOf(*entries[1]).IsUnique());
    EXPECT_TRUE(StateOf(*entries[10]).IsEnhanced());
    ASSERT_EQ(battle.HeroDescs().size(), 4u);
    EXPECT_EQ(battle.HeroDescs()[1].Grade(), 1);
    EXPECT_EQ(battle.HeroDescs()[2].Class(), 5);
    EXPECT_NE(battle.GetCaptain(), nullptr);

    // Drops the empty places, so from here an index in the list no longer tells the class.
    battle.FinishPlacing();
    EXPECT_EQ(battle.HeroList().size(), 4u);
    // The upload describes the team as it was prepared, whoever has left the fight by its end.
    battle.KillHero(*battle.HeroList()[0]);
    battle.Update(0);
    EXPECT_EQ(battle.HeroList().size(), 3u);
    EXPECT_EQ(battle.HeroDescs().size(), 4u);
}

// One attacker and the damage it deals, repeated "hits" times, with the score expected at the end.
// The text in "what" names the row when it fails.
struct HitRow {
    const char* what;
    int heroClass;
    bool enhanced;
    bool unique;
    int dragon;
    Kind kind;
    std::int64_t damage;
    int hits;
    std::int64_t total;
};

class HitScoreTest : public RaidFightFixture, public ::testing::WithParamInterface<HitRow> { };

TEST_P(HitScoreTest, WeighsTheHitByTierNaturalEnemyAndRunKindAndSaturates)
{
    const HitRow& row = GetParam();
    WorldRaidDragon& dragon = StartFight(row.dragon, row.kind, false);
    dragon.UpdateSelf(0);
    auto& state = View::HeroStateWorldRaidBase::Make<View::HeroStateWorldRaidMove>();
    state.LoadStat(holder(row.heroClass, row.enhanced, false, row.unique));

    for (int i = 0; i < row.hits; ++i) {
        battle.AttackTarget(state, row.damage, false);
    }
    EXPECT_EQ(battle.AccumulatedDamage(), row.total) << row.what;
    // The same hero deals all the hits, so there must be a single entry and it must equal the
    // team's total.
    ASSERT_EQ(battle.GetSortedScores().size(), 1u);
    EXPECT_EQ(battle.GetSortedScores()[0].second, row.total) << row.what;
}

// The fourth row's damage is below Max / 100 until the tenfold run multiplies it to 9e17, so the
// hit is cut to Max / 100. The last row repeats that hit 101 times because 100 would still fit,
// ending 7 short of Max by integer division; one more passes the range and the total must stay at
// Max.
INSTANTIATE_TEST_SUITE_P(Hits, HitScoreTest,
    ::testing::Values(HitRow{"enhanced physical hero on the green dragon", 0, true, false,
                          WorldRaidDragon::GREEN_DRAGON, Kind::X1, 1000, 1, 900},
        HitRow{"unique magic hero in a tenfold run", 1, false, true, WorldRaidDragon::GREEN_DRAGON, Kind::X10, 1000, 1,
            10'000},
        HitRow{"SS-class melee hero on the blue dragon", 23, false, false, WorldRaidDragon::BLUE_DRAGON, Kind::X1, 1000,
            1, 9000},
        HitRow{"a stat-capped hit in a tenfold run", 1, false, true, WorldRaidDragon::GREEN_DRAGON, Kind::X10,
            90'000'000'000'000'000, 1, Max / 100},
        HitRow{"a total past the int64 range", 1, false, true, WorldRaidDragon::GREEN_DRAGON, Kind::X10,
            90'000'000'000'000'000, 101, Max}));

TEST_F(RaidFightFixture, TheCaptainsHitCountsThirtyFoldAtTheRunsRateAndSaturates)
{
    WorldRaidDragon& dragon = StartFight(WorldRaidDragon::GOLD_DRAGON, Kind::X2, false);
    dragon.UpdateSelf(0);
    battle.AttackTargetForCaptain(1000, false);
    // 1000 x 30 for the captain x 2 for the run gives 60,000, added to both the captain's own
    // score and the team's total.
    EXPECT_EQ(battle.AccumulatedCaptinScore(), 60'000);
    EXPECT_EQ(battle.AccumulatedDamage(), 60'000);

    battle.AttackTargetForCaptain(Max / 10, true);
    // Max / 10 times 60 would overflow, so this hit counts as Max / 100. The ceiling is for the
    // single hit, and the earlier 60,000 is added on top.
    EXPECT_EQ(battle.AccumulatedCaptinScore(), 60'000 + Max / 100);
}

// Heroes are matched by what they are, not by object: the first two holders are separate but
// alike, so 5 and 4 make one entry of 9. A differing epic or unique flag, or another class, starts
// a new entry.
TEST(HeroScoresTest, OneKindAddsIntoOneEntryAndSortingPutsTheHighestFirst)
{
    Model::HeroScores scores;
    scores.AccumulateScore(holder(0, true, false, false), 5);
    scores.AccumulateScore(holder(0, true, false, false), 4);
    scores.AccumulateScore(holder(0, true, true, false), 9);
    scores.AccumulateScore(holder(0, false, false, true), 9);
    scores.AccumulateScore(holder(7, true, false, false), 1);
    ASSERT_EQ(scores.Scores().size(), 4u);
    EXPECT_EQ(scores.Scores()[0].second, 9);

    // A negative amount lowers the entry, here from 9 to 5, so that it has to move behind the two
    // nines.
    scores.AccumulateScore(holder(0, true, false, false), -4);
    std::vector<std::int64_t> sorted;
    for (const Model::HeroScores::Entry& entry : scores.SortList()) {
        sorted.push_back(entry.second);
    }
    EXPECT_EQ(sorted, (std::vector<std::int64_t>{9, 9, 5, 1}));
    // Sorting reorders the stored list itself: index 2 held the unique hero before and now holds
    // the enhanced one with 5.
    EXPECT_EQ(scores.Scores()[2].first->Class(), 0);
    EXPECT_TRUE(scores.Scores()[2].first->IsEnhancedHero());
}

TEST(WorldRaidRepeatModelTest, RunsAgainOnlyWithRepeatOnAndTheTicketsOfItsKind)
{
    struct Row {
        bool repeat;
        Kind kind;
        std::int64_t tickets;
        bool again;
    };
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    // The ticket count belongs to a shared instance, so it is saved here and put back after the
    // loop.
    const std::int64_t before = common.WorldRaidTicket.Value();
    // A double run needs 20 tickets and a single one 10, while 99 are not enough for a tenfold
    // run. Ample tickets do not help when repeat is off.
    for (const Row row : {Row{true, Kind::X2, 19, false}, Row{true, Kind::X2, 20, true},
             Row{false, Kind::X2, 100, false}, Row{true, Kind::X10, 99, false}, Row{true, Kind::X1, 10, true}}) {
        common.WorldRaidTicket.SetValue(row.tickets);
        EXPECT_EQ(Model::WorldRaidRepeatModel(row.kind, row.repeat).DoAgain(), row.again)
            << static_cast<int>(row.kind) << " with " << row.tickets;
    }
    common.WorldRaidTicket.SetValue(before);
    EXPECT_THROW(Model::WorldRaidRepeatModel::ScoreRate(static_cast<Kind>(3)), std::invalid_argument);
}

} // namespace
} // namespace RaidTest

namespace RaidTest {
namespace {

// The name and the figure must agree: a class without a hero gets the placeholder name and a null
// figure, and a known class gets neither. The unique flag does not make class -1 valid.
TEST_F(RaidFightFixture, AFighterDescriptionOfAClassNoHeroHasIsAnUnknownHeroWithoutAFigure)
{
    struct Row {
        int heroClass;
        bool unique;
        bool epic;
        bool known;
    };
    for (const Row row : {Row{22, false, false, false}, Row{31, false, false, false}, Row{-1, true, false, false},
             Row{0, false, false, true}, Row{4, true, true, true}, Row{23, false, false, true}}) {
        const Model::HeroStatDesc desc(row.heroClass, row.unique, row.epic, 1, 1);
        Skeletal::SkeletonAnimation* figure = View::GetHeroAnimation(desc, Controller().Animations());
        EXPECT_EQ(figure != nullptr, row.known) << row.heroClass;
        EXPECT_EQ(desc.Name() == "Unknown Hero", !row.known) << row.heroClass;
        if (figure != nullptr) {
            // The figure comes with a game object of its own, which is destroyed here so that
            // figures do not pile up from row to row.
            figure->Owner().Destroy();
        }
    }
}

} // namespace
} // namespace RaidTest
