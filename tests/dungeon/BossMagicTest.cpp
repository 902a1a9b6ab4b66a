// The boss magics over the field: each plays once when fired, ignores a second fire while it plays and hides on
// the wall clock after its own time; the earth's strikes come one after another.
#include <cstdint>

#include <gtest/gtest.h>

#include "dungeon/view/BossMagic.h"
#include "engine/GameObject.h"
#include "tests/dungeon/MonsterViewFixture.h"

namespace {

class BossMagicTest : public DungeonTest::MonsterViewFixture {
protected:
    static bool shown(const View::BossMagic& magic)
    {
        for (const Engine::GameObject* part : magic.Parts) {
            if (!part->ActiveSelf()) {
                return false;
            }
        }
        return true;
    }
    void runMilliseconds(std::int64_t ms) { Frames(static_cast<int>(ms * 64 / 1000)); }
};

} // namespace

TEST_F(BossMagicTest, EachMagicPlaysOnceAndHidesAfterItsOwnTime)
{
    struct Case {
        const char* name;
        void (*fire)();
        View::BossMagic* magic;
        std::int64_t durationMs;
    };
    const Case cases[]{
        {"thunder", &View::BossThunderMagic::Fire, View::BossThunderMagic::Instance(), 2500},
        {"earth", &View::BossEarthMagic::Fire, View::BossEarthMagic::Instance(), 2500},
        {"wind", &View::BossWindMagic::Fire, View::BossWindMagic::Instance(), 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.magic, nullptr);
        EXPECT_FALSE(shown(*c.magic));
        c.fire();
        EXPECT_TRUE(c.magic->IsPlaying());
        runMilliseconds(1000);
        // A second fire while it plays neither restarts nor lengthens it.
        c.fire();
        EXPECT_TRUE(shown(*c.magic));
        runMilliseconds(c.durationMs - 1000 - 60);
        EXPECT_TRUE(shown(*c.magic));
        runMilliseconds(80);
        EXPECT_FALSE(c.magic->IsPlaying());
        EXPECT_FALSE(shown(*c.magic));
    }
}

TEST_F(BossMagicTest, TheEarthStrikesOneAfterAnotherATenthOfASecondApart)
{
    View::BossEarthMagic& earth = *View::BossEarthMagic::Instance();
    ASSERT_GT(earth.Parts.size(), 2u);
    View::BossEarthMagic::Fire();
    const auto struck = [&earth] {
        std::size_t shown = 0;
        for (const Engine::GameObject* strike : earth.Parts) {
            shown += strike->ActiveSelf() ? 1 : 0;
        }
        return shown;
    };
    EXPECT_EQ(struck(), 1u);
    Frames(7);
    EXPECT_EQ(struck(), 2u);
    runMilliseconds(100 * static_cast<std::int64_t>(earth.Parts.size()));
    EXPECT_EQ(struck(), earth.Parts.size());
}
