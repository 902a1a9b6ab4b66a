// Soul stones on the field: the limits on dropping and on the one-touch stone, and the harvest that pays them all.
#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "dungeon/view/DropSomething.h"
#include "dungeon/view/SoulstoneDrop.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "tests/dungeon/DungeonFixture.h"

namespace DungeonTest {
namespace {

using View::SoulstoneDrop;

// The tests keep their own figures for the limits, in stones and in seconds, so these have to
// change along with the ones SoulstoneDrop works by.
constexpr int DropLimit = 20;
constexpr int DropSeconds = 150;
constexpr int TouchSeconds = 300;

class SoulstoneDropTest : public DungeonFixture {
protected:
    SoulstoneDropTest()
    {
        LoadWidgetScene();
        // The stones are counted through static functions, so the count is shared between tests.
        // It is reset here and again in the destructor.
        SoulstoneDrop::Restart();
        Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
        field = &scene.CreateObject("Heroes");
        Engine::GameObject& drops = scene.CreateObject("SoulstoneDrop");
        drops.GetTransform().SetParent(&field->GetTransform());
        drops.AddComponent<SoulstoneDrop>();
        hero = &scene.CreateObject("Hero");
        hero->GetTransform().SetParent(&field->GetTransform());
        hero->GetTransform().SetLocalPosition({640, -600, 0});
        // One frame runs with the new component in the scene before the test's own steps begin.
        engine.RunFrames(1, 0);
    }
    ~SoulstoneDropTest() override { SoulstoneDrop::Restart(); }

    void wait(int seconds) { engine.Clock().AdvanceSeconds(seconds); }

    // Heroes die, one each DropSeconds, until a stone drops; false when none did in many tries.
    bool dieUntilADrop()
    {
        // A drop is a matter of chance, so the deaths are repeated until the count goes up. A
        // whole interval passes before each death, which leaves the interval no part in a failed
        // try. The bound of 2000 ends the loop when the field is full and no stone can come.
        const int before = SoulstoneDrop::StonesOnField();
        for (int i = 0; i < 2000 && SoulstoneDrop::StonesOnField() == before; ++i) {
            wait(DropSeconds);
            SoulstoneDrop::HeroWasDead(hero->GetTransform());
        }
        return SoulstoneDrop::StonesOnField() > before;
    }

    Engine::GameObject* field = nullptr;
    Engine::GameObject* hero = nullptr;
};

TEST_F(SoulstoneDropTest, AtMostOneStoneEachIntervalAndNoneBeyondTheLimit)
{
    ASSERT_TRUE(dieUntilADrop());
    // Deaths right after a drop never drop another.
    for (int i = 0; i < 500; ++i) {
        wait(DropSeconds / 500);
        SoulstoneDrop::HeroWasDead(hero->GetTransform());
    }
    EXPECT_EQ(SoulstoneDrop::StonesOnField(), 1);

    while (SoulstoneDrop::StonesOnField() < DropLimit) {
        // A failed assertion leaves the test, so this loop can't go on for ever when no more
        // stones drop.
        ASSERT_TRUE(dieUntilADrop());
    }
    // A full interval lies between these deaths, so the limit of 20 is what holds the count, not
    // the time.
    for (int i = 0; i < 500; ++i) {
        wait(DropSeconds);
        SoulstoneDrop::HeroWasDead(hero->GetTransform());
    }
    EXPECT_EQ(SoulstoneDrop::StonesOnField(), DropLimit);
}

TEST_F(SoulstoneDropTest, TheHarvestPaysEveryStoneAtOnceAndTheStonesFadeAway)
{
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(dieUntilADrop());
    }
    int stonesShown = 0;
    // The stones hang under the field, beside the hero, so their local positions can be compared
    // with the hero's.
    for (const Engine::Transform* child : field->GetTransform().Children()) {
        if (child->Owner().Name() == "SoulStone") {
            ++stonesShown;
            EXPECT_EQ(child->LocalPosition().x, 640) << "where the hero fell";
        }
    }
    EXPECT_EQ(stonesShown, 3);
    // A known balance makes the payment visible: 10 and three stones give 13. The second harvest
    // finds no stones and has to leave the 13 alone.
    Model::CommonStatus::Instance().SoulStone.SetValue(10);

    SoulstoneDrop::Harvest();
    EXPECT_EQ(Model::CommonStatus::Instance().SoulStone.Value(), 13);
    EXPECT_EQ(SoulstoneDrop::StonesOnField(), 0);
    SoulstoneDrop::Harvest();
    EXPECT_EQ(Model::CommonStatus::Instance().SoulStone.Value(), 13);
    // The count on the field drops to zero at the harvest itself, while the stones' objects stay
    // to fade, so their going is checked after more frames.
    engine.RunFrames(70);
    for (const Engine::Transform* child : field->GetTransform().Children()) {
        EXPECT_NE(child->Owner().Name(), "SoulStone") << "a collected stone goes after a second";
    }
}

TEST_F(SoulstoneDropTest, ATouchFindsAStoneAtMostOnceInTheTouchInterval)
{
    Model::CommonStatus::Instance().SoulStone.SetValue(0);
    // A touch finds a stone by chance, so up to 5000 are tried at one moment of the clock. The
    // loop ends at the first stone, seen by the balance going up.
    const auto touchUntilAStone = [&] {
        const std::int64_t before = Model::CommonStatus::Instance().SoulStone.Value();
        for (int i = 0; i < 5000 && Model::CommonStatus::Instance().SoulStone.Value() == before; ++i) {
            SoulstoneDrop::TryEarnSoulStoneByTouch();
        }
        return Model::CommonStatus::Instance().SoulStone.Value() > before;
    };
    wait(TouchSeconds);
    ASSERT_TRUE(touchUntilAStone());
    // After 299 seconds 5000 touches find nothing, and one second more lets a stone come. The
    // interval is thus counted from the last stone found, and touches in vain don't start it
    // again.
    wait(TouchSeconds - 1);
    EXPECT_FALSE(touchUntilAStone());
    wait(1);
    EXPECT_TRUE(touchUntilAStone());
}

TEST_F(SoulstoneDropTest, AGiftFallsOntoTheGiversSpotAndGoesWhenItLands)
{
    Engine::GameObject& drops = Engine::SceneManager::GetActiveScene().CreateObject("DropSomething");
    drops.GetTransform().SetParent(&field->GetTransform());
    drops.AddComponent<View::DropSomething>();
    engine.RunFrames(1, 0);
    View::DropSomething::DropMagicStone(hero->GetTransform());
    // The drop is looked up afresh each time, because its object goes when it lands and a pointer
    // kept across frames would dangle.
    const auto dropped = [&]() -> const Engine::Transform* {
        for (const Engine::Transform* child : field->GetTransform().Children()) {
            if (child->Owner().Name() == "Drop") {
                return child;
            }
        }
        return nullptr;
    };
    ASSERT_NE(dropped(), nullptr);
    EXPECT_EQ(dropped()->LocalPosition().y, -600 + View::DropSomething::FallFrom);
    // After 20 frames the gift is still falling, lower than it began and straight above the hero's
    // x. After 30 more it is gone.
    engine.RunFrames(20);
    ASSERT_NE(dropped(), nullptr);
    EXPECT_LT(dropped()->LocalPosition().y, -600 + View::DropSomething::FallFrom);
    EXPECT_EQ(dropped()->LocalPosition().x, 640);
    engine.RunFrames(30);
    EXPECT_EQ(dropped(), nullptr);
}

} // namespace
} // namespace DungeonTest
