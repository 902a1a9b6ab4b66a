// Taps on the battle field through the monster view controller: the limit of counted touches a second, the auto
// touch on the same clock, what a tap sets off, the touch clock after weeks without a tap, and the watch for an
// automated tapper.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "dungeon/BattleFieldTouch.h"
#include "dungeon/SameSpotTouchWatch.h"
#include "dungeon/view/MonsterObject.h"
#include "dungeon/view/MonsterViewController.h"
#include "dungeon/view/SoulstoneDrop.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "tests/dungeon/MonsterViewFixture.h"

using namespace Model;

namespace {

class BattleFieldTap : public DungeonTest::MonsterViewFixture {
protected:
    static std::int64_t touches() { return CommonStatus::Instance().TotalGoldTouchCount.Value(); }
};

} // namespace

TEST_F(BattleFieldTap, AtMostFifteenTouchesASecondCountWithOrWithoutTheAutoTouch)
{
    struct Case {
        int tapsPerFrame;
        bool autoTouch;
        std::int64_t least;
    };
    for (const Case c : {Case{0, true, 7}, Case{1, false, 14}, Case{4, false, 14}, Case{4, true, 14}}) {
        SCOPED_TRACE(testing::Message() << c.tapsPerFrame << " taps a frame, auto touch " << c.autoTouch);
        BuffStatus::Instance().Reset();
        if (c.autoTouch) {
            BuffStatus::Instance().ApplyBuff(BuffStatus::Type::AUTO_TOUCH, 100);
        }
        BuffStatus::Instance().Pulse(0.01f);
        BattleFieldTouch::Instance().Restart();
        const std::int64_t before = touches();
        for (int frame = 0; frame < 64; ++frame) {
            for (int tap = 0; tap < c.tapsPerFrame; ++tap) {
                Controller().TouchBattleField();
            }
            Frames();
        }
        EXPECT_LE(touches() - before, 15);
        EXPECT_GE(touches() - before, c.least);
    }
}

TEST_F(BattleFieldTap, ATapCountsForTheMissionsMayWinAStoneHarvestsAndPaysWithACoin)
{
    // A stone a hero left lies on the field.
    View::SoulstoneDrop::Restart();
    Engine::SceneManager::GetActiveScene().CreateObject("SoulstoneDrop").AddComponent<View::SoulstoneDrop>();
    Frames();
    for (int i = 0; i < 2000 && View::SoulstoneDrop::StonesOnField() == 0; ++i) {
        engine.Clock().AdvanceSeconds(150);
        View::SoulstoneDrop::HeroWasDead(Monster().GetTransform());
    }
    ASSERT_EQ(View::SoulstoneDrop::StonesOnField(), 1);
    const QMModel::Connection counted
        = BattleFieldTouch::Instance().TouchCounted.Connect([this] { calls.push_back("gold bonus"); });
    RunSeconds(0.5f);
    CommonStatus::Instance().SoulStone.SetValue(0);
    const std::int64_t gold = CommonStatus::Instance().Gold.Value();
    calls.clear();
    Controller().TouchBattleField();
    EXPECT_EQ(calls, (DungeonTest::CallLog{"mission touch", "gold bonus"}));
    EXPECT_EQ(View::SoulstoneDrop::StonesOnField(), 0);
    EXPECT_GE(CommonStatus::Instance().SoulStone.Value(), 1) << "the harvested stone";
    EXPECT_GT(CommonStatus::Instance().Gold.Value(), gold);
    Frames();
    EXPECT_NE(Engine::FindObjectByName("DropCoin"), nullptr);

    // Taps, one each touch interval, until one finds a stone: the monster shows it.
    const std::int64_t stones = CommonStatus::Instance().SoulStone.Value();
    for (int i = 0; i < 2000 && CommonStatus::Instance().SoulStone.Value() == stones; ++i) {
        engine.Clock().AdvanceSeconds(300);
        Controller().TouchBattleField();
    }
    ASSERT_EQ(CommonStatus::Instance().SoulStone.Value(), stones + 1);
    RunSeconds(0.4f);
    EXPECT_NE(Engine::FindObjectByName("EarnGoldEffect"), nullptr);
}

TEST_F(BattleFieldTap, WeeksWithoutATapLeaveTheTouchClockFullNotOverflowed)
{
    BattleFieldTouch& touch = BattleFieldTouch::Instance();
    // Four weeks in one step, and in day-long steps: either way past 2^31 ms.
    for (int steps : {1, 28}) {
        SCOPED_TRACE(steps);
        touch.Restart();
        for (int day = 0; day < steps; ++day) {
            touch.Update(28.0f * 86400 / static_cast<float>(steps), false);
        }
        EXPECT_TRUE(touch.doTouchBattleField());
        EXPECT_FALSE(touch.doTouchBattleField()) << "the interval starts again after a counted touch";
        touch.Update(0.07f, false);
        EXPECT_TRUE(touch.doTouchBattleField());
    }
}

TEST(SameSpotTouchWatch, TwentyMinutesOfTapsOnOneExactSpotCallForTheBlockOnce)
{
    struct Case {
        const char* what;
        float wobble; // each tap this much further along than the last
        std::int64_t minutes;
        int blocks;
    };
    for (const Case c : {Case{"one spot, 21 minutes", 0, 21, 1}, Case{"one spot, 19 minutes", 0, 19, 0},
             Case{"a finger's wobble", 0.01f, 30, 0}, Case{"one spot, 41 minutes", 0, 41, 2}}) {
        SCOPED_TRACE(c.what);
        SameSpotTouchWatch watch;
        int blocks = 0;
        // Ten taps a second.
        for (std::int64_t ms = 0; ms <= c.minutes * 60'000; ms += 100) {
            const float x = 700 + c.wobble * static_cast<float>((ms / 100) % 1000);
            blocks += watch.Touch(x, -300, ms) ? 1 : 0;
        }
        EXPECT_EQ(blocks, c.blocks);
    }
}
