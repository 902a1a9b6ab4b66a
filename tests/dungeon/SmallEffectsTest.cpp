// The floating reward numbers and the bobbing decorations.
#include <gtest/gtest.h>

#include "dungeon/view/EarnGoldEffect.h"
#include "dungeon/view/FloatingStuff.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "tests/dungeon/DungeonFixture.h"

namespace DungeonTest {
namespace {

using View::EarnedReward;
using View::EarnGoldEffect;

// The rise is a function of the time alone, so the milliseconds may start from anything. At 375
// ms, a quarter of the period, it is half way up, and at 750 ms it is at the top. The last case is
// a thousand whole periods and 750 ms more, which has to give the same 20 as the first 750 ms.
TEST(FloatingStuff, BobsTwentyUnitsUpAndDownEveryOneAndAHalfSeconds)
{
    for (const auto& [ms, rise] :
        {std::pair<std::int64_t, float>{0, 0}, {375, 10}, {750, 20}, {1125, 10}, {1500, 0}, {1500 * 1000 + 750, 20}}) {
        EXPECT_FLOAT_EQ(View::FloatingStuff::Offset(ms), rise) << ms;
    }
}

class EarnGoldEffectTest : public DungeonFixture {
protected:
    EarnGoldEffectTest() { LoadWidgetScene(); }
};

TEST_F(EarnGoldEffectTest, EachRewardShowsItsNumberRisesAndGoes)
{
    struct Case {
        EarnedReward kind;
        std::int64_t amount;
        const char* gold;
        bool fameShown;
        const char* icon;
        float rise;
    };
    // Gold and fame rise by the plain height and are the one kind that shows the fame label. The
    // other kinds rise by ExtraRise more.
    const Case cases[] = {
        {EarnedReward::GoldAndFame, 1234567, "1,234,567", true, "ui_main_4", EarnGoldEffect::RiseHeight},
        {EarnedReward::Key, 1, "1", false, "ui_top_19", EarnGoldEffect::RiseHeight + EarnGoldEffect::ExtraRise},
        {EarnedReward::SoulStone, 1, "1", false, "ui_soul_stone",
            EarnGoldEffect::RiseHeight + EarnGoldEffect::ExtraRise},
        {EarnedReward::Ticket, 2, "2", false, "field_raid_ticket",
            EarnGoldEffect::RiseHeight + EarnGoldEffect::ExtraRise},
    };
    Engine::GameObject& monster = Engine::SceneManager::GetActiveScene().CreateObject("Monster");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // The fame of 2500 is passed for every kind, so a hidden fame label comes from the kind
        // and not from a zero amount.
        EarnGoldEffect& effect = EarnGoldEffect::Make(monster.GetTransform(), c.kind, c.amount, 2500);
        EXPECT_EQ(effect.Gold->Text(), c.gold);
        EXPECT_EQ(effect.Fame->Owner().ActiveSelf(), c.fameShown);
        if (c.fameShown) {
            EXPECT_EQ(effect.Fame->Text(), "2,500");
        }
        EXPECT_EQ(effect.GoldIcon->SpriteName(), c.icon);
        EXPECT_FLOAT_EQ(effect.Tween->To.y, c.rise);
        // The frame count follows RiseSeconds, at 64 frames to the second and two to spare. The
        // effect must have left the monster by then, which also gives the next case an empty
        // parent.
        engine.RunFrames(static_cast<int>(EarnGoldEffect::RiseSeconds * 64) + 2);
        EXPECT_TRUE(monster.GetTransform().Children().empty());
    }
}

} // namespace
} // namespace DungeonTest
