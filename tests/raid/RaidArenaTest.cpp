/*
 * Checks the raid arena's view with time stepped by hand: the routine that puts heroes on the
 * field one by one, and the countdown that ends the fight. The fixture supplies the interface tree
 * and the frames, and each test drives the arena either by running frames or by calling Tick
 * itself.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/view/WorldRaidBattle.h"
#include "raid/view/WorldRaidBattleResult.h"
#include "tests/raid/RaidViewFixture.h"

using View::WorldRaidBattle;

namespace {

// The arena alone, on the test's hand-stepped clock.
class RaidArenaTest : public RaidTest::RaidViewFixture {
protected:
    RaidArenaTest()
        : arena(*Engine::Resources::LoadPrefab(WorldRaidBattle::TemplatePath)
                     ->Instantiate(&Ui().Object("Screen").GetTransform())
                     .GetComponent<WorldRaidBattle>())
    {
        Frames(1);
    }
    // The battle model is a single shared instance, so its battle is cleared here to keep it from
    // reaching the next test.
    ~RaidArenaTest() override { Model::WorldRaidBattleModel::Instance().CleanUpBattle(); }

    float Bar() const { return arena.RemainProgress->GetTransform().LocalScale().x; }

    WorldRaidBattle& arena;
};

} // namespace

TEST_F(RaidArenaTest, PresentEntriesArePlacedOneEveryTwoSecondsShareInColumnsOfFourLeftwards)
{
    // 44 entries, heroes at 0, 1, 10 and 11: one every 2 / 5 s.
    std::vector<Engine::GameObject*> entries(44, nullptr);
    // The other 40 places stay null and must take up no time, which is why the delay is 2 / 5 s
    // and not a share of 44.
    for (const int j : {0, 1, 10, 11}) {
        entries[static_cast<std::size_t>(j)] = &Ui().Object("Hero " + std::to_string(j));
    }
    std::vector<int> placed;
    // Records the number after the five characters of "Hero ", in the order of placing.
    arena.StartRoutine(arena.PlaceEntries(
        entries, [&](Engine::GameObject& hero) { placed.push_back(std::stoi(hero.Name().substr(5))); }));
    const float cell = static_cast<float>(arena.HerosArea->Width()) / 13;
    const float row = static_cast<float>(arena.HerosArea->Height()) / 3;
    // Four entries fill a column before the next begins, so entry 10 is in column 10 / 4 = 2 and
    // row 10 % 4 = 2. Empty places still count towards the position.
    const struct {
        int entry;
        int column;
        int row;
    } expected[] = {{0, 0, 0}, {1, 0, 1}, {10, 2, 2}, {11, 2, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        // These 24 frames add up to 0.3976 s, just short of the delay, and the next one of 0.024 s
        // passes it. The overshoot must not shorten the following wait, so each delay counts from
        // the placement before it.
        Ui().RunFrames(24, 0.4 / 24 - 1e-4);
        EXPECT_EQ(placed.size(), i) << "not before " << 0.4 * static_cast<double>(i + 1) << " s";
        Ui().RunFrames(1, 1e-3 * 24);
        ASSERT_EQ(placed.size(), i + 1);
        Engine::GameObject& hero = *entries[static_cast<std::size_t>(expected[i].entry)];
        ASSERT_EQ(hero.GetTransform().Parent(), &arena.HerosArea->GetTransform());
        const auto at = hero.GetTransform().LocalPosition();
        EXPECT_NEAR(at.x, -static_cast<float>(expected[i].column + 1) * cell, 30.5f) << expected[i].entry;
        EXPECT_NEAR(at.y, static_cast<float>(expected[i].row) * row, 30.5f) << expected[i].entry;
        EXPECT_FLOAT_EQ(at.z, at.y);
        EXPECT_FLOAT_EQ(hero.GetTransform().LocalScale().x, WorldRaidBattle::HeroScale);
    }
}

TEST_F(RaidArenaTest, TheTimeReadsInWholeSecondsAndTheFrameThatRunsItOutStartsTheResultWithoutAStep)
{
    EXPECT_EQ(WorldRaidBattle::RemainSecondText(59.9f), "59s");
    EXPECT_EQ(WorldRaidBattle::RemainSecondText(120), "120s");
    arena.Show(Model::WorldRaid::Type::GREEN_DRAGON, Model::WorldRaidRepeatModel::Type::X1, false);
    // The fight lasts 120 s: 60.1 leaves 59.9, shown as 59 because the fraction is cut, and the
    // next 59.89 leaves 0.01.
    arena.Tick(60.1f);
    EXPECT_EQ(Text(arena.Owner(), "RemainSecond"), "59s");
    arena.Tick(59.89f);
    ASSERT_NEAR(arena.RemainTime(), 0.01f, 1e-3);
    const float bar = Bar();
    // Longer than the 0.01 s left, so this frame ends the fight. The bar must stay where it was,
    // neither moving on nor dropping to zero.
    arena.Tick(0.015f);
    EXPECT_TRUE(arena.Result->Owner().ActiveSelf()) << "the result starts in that frame";
    EXPECT_FLOAT_EQ(Bar(), bar) << "and the fight does not step";
    EXPECT_GT(Bar(), 0);
}
