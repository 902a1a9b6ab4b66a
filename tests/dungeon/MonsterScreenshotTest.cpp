// Writes what a player sees of the fight, for a look at 1:1: a monster at the first floor and at floor 401, a boss
// using its magics, the boss-reward choice and the level-clear banner. The field's own background is drawn by its
// views and is not drawn here.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/ObjectsStatus.h"
#include "dungeon/BossBooking.h"
#include "dungeon/view/BattleFieldScene.h"
#include "dungeon/view/BossRewardsView.h"
#include "dungeon/view/LevelClearCeremony.h"
#include "dungeon/view/MonsterObject.h"
#include "dungeon/view/MonsterViewController.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Sprite.h"
#include "tests/dungeon/MonsterViewFixture.h"
#include "tests/support/Screenshot.h"

using namespace Model;

namespace {

class MonsterScreenshot : public DungeonTest::MonsterViewFixture {
protected:
    void shoot(const std::string& name, bool monsterShown = true)
    {
        const std::filesystem::path file = TestSupport::ScreenshotFolder() / ("valorkeep-fight-" + name + ".png");
        engine.Loop().SaveScreenshot(file);
        const TestSupport::Screenshot shot(file);
        ASSERT_TRUE(shot.Loaded());
        if (!monsterShown) {
            return;
        }
        // The monster stands at its spot: something is drawn just above its feet.
        const TestSupport::Screenshot::Rgba at = shot.At(static_cast<int>(View::BattleFieldScene::MonsterX), 590);
        EXPECT_GT(at[0] + at[1] + at[2], 60) << name << ": no monster drawn";
    }

    void untilNext()
    {
        for (int frame = 0; frame < 200 && Monster().CurrentState() != View::MonsterObject::State::Entering; ++frame) {
            Frames();
        }
        UntilFighting();
    }
};

} // namespace

TEST_F(MonsterScreenshot, AMonsterAtTwoFloorsABossWithItsMagicsTheRewardsAndTheBanner)
{
    UntilFighting();
    Monster().UnderAttack(Monster().MaxHP() / 3);
    Frames(3);
    shoot("floor1");

    CommonStatus::Instance().Level.SetValue(400);
    KillRealMonster(70);
    untilNext();
    Monster().Stun(2, false);
    Monster().UnderAttack(Monster().MaxHP() / 10);
    Frames(4);
    shoot("floor401");

    ObjectsStatus::Instance().BossMonsterWaitingTime.SetValue(600);
    BossBooking::Instance().Restart();
    Frames();
    Controller().BossMonsterEntranceButton();
    KillRealMonster(70);
    untilNext();
    RunSeconds(0.5f);
    Monster().UseBossSkill(View::MonsterObject::BossSkill::Thunder);
    Monster().UseBossSkill(View::MonsterObject::BossSkill::Earth);
    RunSeconds(0.7f);
    shoot("boss-magic");

    KillRealMonster(70);
    RunSeconds(0.5f);
    // The beaten boss has faded away.
    shoot("boss-rewards", false);
    View::BossRewardsView* view = Engine::FindObjectOfType<View::BossRewardsView>();
    ASSERT_NE(view, nullptr);
    view->Slot1Button();
    RunSeconds(2);

    View::LevelClearCeremony::Show(402, 1);
    RunSeconds(0.4f);
    shoot("level-clear");
}
