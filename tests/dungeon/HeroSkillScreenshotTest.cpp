// A picture of a fight with several class skills showing at once, for a look at 1:1. The folder is
// $VK_SCREENSHOT_DIR, or the system's temporary folder. The whole town makes it slow, so it runs only when asked
// for (--gtest_also_run_disabled_tests).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dungeon/BattleModel.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroSkill.h"
#include "dungeon/view/HeroStateFighting.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "framework/view/UIReuseScrollView.h"
#include "heroes/HeroStatHolder.h"
#include "tests/dungeon/HeroFieldFixture.h"
#include "tests/support/Screenshot.h"
#include "town/view/TownStrip.h"

namespace DungeonTest {
namespace {

class HeroSkillScreenshotTest : public HeroFieldFixture {
protected:
    void SetUp() override
    {
        FullTown = true;
        StoresBeforeTown = {0, 3, 5, 9};
        HeroFieldFixture::SetUp();
        monster.hp = monster.maxHP = 1'000'000'000'000;
    }
};

TEST_F(HeroSkillScreenshotTest, DISABLED_AFightWithSeveralSkillsShowing)
{
    std::vector<View::HeroObject*> heroes;
    for (const int type : {0, 3, 5, 9, 0}) {
        heroes.push_back(&Novice(type));
        Run(10);
    }
    ASSERT_TRUE(RunUntil([] { return Model::BattleModel::Instance().FightingHeroCount() >= 5; }, 300));
    for (View::HeroObject* hero : heroes) {
        View::HeroStateReadyForFight* state = hero->FightReady();
        ASSERT_NE(state, nullptr);
        state->StatHolder().SetEpicHero(true);
        // Rolls until it fires: the picture wants every skill at once.
        for (int tries = 0; tries < 200 && !hero->TrySkill(); ++tries) { }
    }
    heroes.back()->Skill->ShowPowerUpLabel(0.1f);
    Run(4);

    View::TownStrip* strip = View::TownStrip::Instance();
    ASSERT_NE(strip, nullptr);
    const float field = Controller().getPortalPosition().x + 70;
    const float now = strip->ScrollView->GetTransform().LocalPosition().x;
    strip->ScrollView->DisableSpring();
    strip->ScrollView->MoveRelative({-field - now, 0, 0});
    strip->ScrollView->DisableSpring();
    Run(2, 0.02);

    const std::filesystem::path file = TestSupport::ScreenshotFolder() / "valorkeep-skills-field.png";
    ui->Loop().SaveScreenshot(file);
    const TestSupport::Screenshot shot(file);
    ASSERT_TRUE(shot.Loaded()) << file;
}

} // namespace
} // namespace DungeonTest
