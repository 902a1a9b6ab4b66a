// Pictures of the captain fighting beside the heroes and of its house counting down its revive, for a look at 1:1.
// The folder is $VK_SCREENSHOT_DIR, or the system's temporary folder. The whole town makes it slow, so it runs only
// when asked for (--gtest_also_run_disabled_tests).
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "dungeon/BattleModel.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SuperHeroHouse.h"
#include "dungeon/view/SuperHeroObject.h"
#include "dungeon/view/SuperHeroStateDead.h"
#include "dungeon/view/SuperHeroStateFighting.h"
#include "engine/GameObject.h"
#include "framework/view/UIReuseScrollView.h"
#include "tests/dungeon/HeroFieldFixture.h"
#include "tests/support/Screenshot.h"
#include "town/view/TownStrip.h"

namespace DungeonTest {
namespace {

class CaptainScreenshotTest : public HeroFieldFixture {
protected:
    void SetUp() override
    {
        // The switches must be set before the base SetUp, which builds the field from them.
        FullTown = true;
        WithCaptain = true;
        StoresBeforeTown = {1, 2, 3};
        HeroFieldFixture::SetUp();
        // So many HP keep the monster alive, and the fight going, until the picture is taken.
        monster.hp = monster.maxHP = 1'000'000'000'000;
    }

    View::SuperHeroObject& Captain() const { return *Controller().SuperHero()->Captain(); }

    // MoveRelative takes a distance, so the strip's present x is subtracted from the wanted one:
    // at -100, a left edge of 300 asks for -200 and ends at -300. The spring is switched off
    // before and after the move so that it cannot pull the strip elsewhere while the frames run.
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

    void Shoot(const std::string& name)
    {
        const std::filesystem::path folder = TestSupport::ScreenshotFolder();
        const std::filesystem::path file = folder / ("valorkeep-captain-" + name + ".png");
        ui->Loop().SaveScreenshot(file);
        // Reading the picture back makes the test fail if the file was not written or cannot be
        // loaded.
        const TestSupport::Screenshot shot(file);
        ASSERT_TRUE(shot.Loaded()) << file;
    }
};

TEST_F(CaptainScreenshotTest, DISABLED_TheCaptainFightingAndItsHouseCountingDown)
{
    ScrollTo(0);
    Run(20);
    Shoot("house");
    for (int i = 0; i < 4; ++i) {
        // The first argument runs 1, 2, 3, 1, and only the first novice gets true.
        Novice(i % 3 + 1, i == 0);
        Run(10);
    }
    ASSERT_TRUE(RunUntil([this] { return Captain().IsFighting(); }, 240));
    ASSERT_TRUE(RunUntil([] { return Model::BattleModel::Instance().FightingHeroCount() >= 3; }, 240));
    Run(12);
    ScrollTo(Controller().getPortalPosition().x + 70);
    Shoot("field");

    // False means that the captain did not survive the hit, which starts the countdown wanted for
    // the last picture.
    EXPECT_FALSE(Captain().UnderAttack(1'000'000'000'000));
    Run(80);
    ScrollTo(0);
    Run(30);
    Shoot("revive");
}

} // namespace
} // namespace DungeonTest
