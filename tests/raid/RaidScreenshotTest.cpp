// Writes what a player sees of the raid's fight, for a look at 1:1: the four dragons side by side, and a fight
// against the green dragon with its shield up, the heroes and the captain at it and the hit numbers rising. The
// arena's own frame and bars are the raid screens' and are not drawn here.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "raid/dragon/WorldRaidGreenDragon.h"
#include "tests/raid/RaidFightFixture.h"
#include "tests/support/Screenshot.h"

namespace RaidTest {
namespace {

using View::WorldRaidDragon;

class RaidScreenshot : public RaidFightFixture {
protected:
    void shoot(const std::string& name, int x, int y)
    {
        const std::filesystem::path file = TestSupport::ScreenshotFolder() / ("valorkeep-raid-" + name + ".png");
        ui->Loop().SaveScreenshot(file);
        const TestSupport::Screenshot shot(file);
        ASSERT_TRUE(shot.Loaded());
        const TestSupport::Screenshot::Rgba at = shot.At(x, y);
        EXPECT_GT(at[0] + at[1] + at[2], 60) << name << ": nothing drawn where the dragon stands";
    }
};

TEST_F(RaidScreenshot, TheFourDragonsAndAFightAgainstTheShieldedGreenDragon)
{
    for (int type = 0; type < WorldRaidDragon::NUMBER_OF_RAID; ++type) {
        WorldRaidDragon& dragon = WorldRaidDragon::GetDragon(type);
        dragon.GetTransform().SetLocalPosition({-540.0f + 360.0f * static_cast<float>(type), -150, 0});
        dragon.GetTransform().SetLocalScale({0.75f, 0.75f, 1});
    }
    Run(3);
    shoot("dragons", 720 - 540 + 20, 380 + 30);
    for (int type = 0; type < WorldRaidDragon::NUMBER_OF_RAID; ++type) {
        if (Engine::GameObject* sheet = Engine::FindObjectByName("Dragon")) {
            sheet->Destroy();
        }
        Run(1);
    }

    OpenStore(0, true);
    OpenStore(3, true);
    OpenStore(1, false);
    OpenStore(9, true);
    area->GetTransform().SetLocalPosition({-80, -300, 0});
    WorldRaidDragon& dragon = StartFight(WorldRaidDragon::GREEN_DRAGON);
    Fight(250);
    dragon.UpdateSelf(View::WorldRaidGreenDragon::SkillInterval);
    Fight(20);
    shoot("fight", 720 - 80 + 260, 380 + 300 - 180 - 60);
}

} // namespace
} // namespace RaidTest
