// Pictures of heroes on the road to the portal and fighting on the field, for a look at 1:1. The folder is
// $VK_SCREENSHOT_DIR, or the system's temporary folder. Minutes of the whole town make it slow, so it runs only
// when asked for (--gtest_also_run_disabled_tests).
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "dungeon/BattleModel.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroStateFighting.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "framework/view/UIReuseScrollView.h"
#include "tests/dungeon/HeroFieldFixture.h"
#include "tests/support/Screenshot.h"
#include "town/view/TownStrip.h"

namespace DungeonTest {
namespace {

class HeroScreenshotTest : public HeroFieldFixture {
protected:
    void SetUp() override
    {
        FullTown = true;
        StoresBeforeTown = {1, 2, 3, 4};
        HeroFieldFixture::SetUp();
        monster.hp = monster.maxHP = 1'000'000'000'000;
    }

    // The strip scrolled so that its left edge shows `left` of the town's hero layer.
    void ScrollTo(float left)
    {
        View::TownStrip* strip = View::TownStrip::Instance();
        ASSERT_NE(strip, nullptr);
        const float now = strip->ScrollView->GetTransform().LocalPosition().x;
        strip->ScrollView->DisableSpring();
        strip->ScrollView->MoveRelative({-left - now, 0, 0});
        strip->ScrollView->DisableSpring();
        Run(2, 0.02);
    }

    static std::filesystem::path Folder() { return TestSupport::ScreenshotFolder(); }

    void Shoot(const std::string& name)
    {
        const std::filesystem::path file = Folder() / ("valorkeep-heroes-" + name + ".png");
        ui->Loop().SaveScreenshot(file);
        const TestSupport::Screenshot shot(file);
        ASSERT_TRUE(shot.Loaded()) << file;
        EXPECT_EQ(shot.Width(), 1440);
    }
};

TEST_F(HeroScreenshotTest, DISABLED_HeroesWalkingToThePortalAndFightingOnTheField)
{
    // The first wave fights by the time the second walks the road.
    for (int i = 0; i < 10; ++i) {
        Novice(i % 5, i % 3 == 0);
        Run(8);
    }
    ASSERT_TRUE(RunUntil([this] { return Model::BattleModel::Instance().FightingHeroCount() >= 6; }, 240));
    for (int i = 0; i < 12; ++i) {
        Novice(i % 5, i % 4 == 0);
        Run(25);
    }
    const float portal = Controller().getPortalPosition().x;
    ScrollTo(portal - 1300);
    Shoot("road");
    const float field = portal + 70;
    ScrollTo(field);
    Shoot("field");
}

} // namespace
} // namespace DungeonTest
