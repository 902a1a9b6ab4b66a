#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "data/BattleTowerStatus.h"
#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/ZadaradeveStatus.h"
#include "devserver/SntpResponder.h"
#include "tests/app/GameRun.h"
#include "tests/app/SavedGame.h"
#include "tests/support/TempDir.h"

namespace {

using namespace AppTest;

constexpr std::int64_t Gems = 1000;
constexpr std::int32_t Keys = 10;
constexpr std::int32_t WeaponLevel = 1500;
constexpr std::int32_t ArmorLevel = 400;

// The script's pictures of the screen, a fight, a result and the shop go to $VK_SCREENSHOT_DIR when it is set.
std::string shotsOption()
{
    const char* dir = std::getenv("VK_SCREENSHOT_DIR");
    return dir != nullptr ? std::string(" --shots ") + dir : std::string();
}

// A new player's town in the language of `env`, saved, then taken past the dungeon floor that opens the tower, with
// gems for its shop.
void prepareTowerPlayer(const TestSupport::TempDir& dir, std::uint16_t timePort, const std::string& env)
{
    const GameRun first = RunGame(dir,
        "--headless --frames " + std::to_string(TutorialFrames + 1100) + NoStartUpPromotionOption()
            + ScriptOption("first_town.txt") + TimeServerOption(timePort),
        env);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    LoadSavedGame(dir.Path());
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    common.DungeonFloor(0)->SetValue(12);
    common.MagicStone.SetValue(Gems);
    common.SetTutorialState(Model::CommonStatus::TutorialFinishedState);
    Model::BattleTowerStatus::Instance().KeyQuantity.SetValue(Keys);
    // The town's first store, the Warrior's, well equipped, so that its heroes beat the first floor's team.
    Model::StoreStatus& warriors = Model::ZadaradeveStatus::Instance().getStatus(0);
    warriors.WeaponLV.SetValue(WeaponLevel);
    warriors.ArmorLV.SetValue(ArmorLevel);
    SaveGame(dir.Path());
}

// The real game through its wiring, in English and in German, in a save past floor 9: the panel's Tower button opens
// the tower, a double tap on the question's yes enters the first floor once, auto repeat fights it again for two more
// keys, and the key shop sells a pack of keys and a level of capacity. The save the run leaves holds the cleared floor,
// the keys spent and bought, and the gems paid.
class TowerPlayLongRun : public testing::TestWithParam<const char*> { };

TEST_P(TowerPlayLongRun, ATowerFloorIsFoughtRepeatedAndKeysAreBought)
{
    const TestSupport::TempDir dir;
    const Devserver::SntpResponder now(0);
    prepareTowerPlayer(dir, now.Port(), LanguageEnv(GetParam()));
    const GameRun run = RunGame(dir,
        "--headless --frames 3840" + NoStartUpPromotionOption() + ScriptOption("tower.txt")
            + TimeServerOption(now.Port()) + shotsOption(),
        LanguageEnv(GetParam()));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ExpectEveryTapAndTextFound(run);

    LoadSavedGame(dir.Path());
    const Model::BattleTowerStatus& tower = Model::BattleTowerStatus::Instance();
    EXPECT_EQ(tower.MaxClearFloor(), 0);
    EXPECT_EQ(Model::CommonStatus::Instance().MaxTowerKeyLevel.Value(), 1);
    EXPECT_EQ(tower.KeyQuantity.Value(), Keys - 2 - 2 + Model::CommonHeader::Instance().GemToKeys[0].Value());
}

INSTANTIATE_TEST_SUITE_P(Languages, TowerPlayLongRun, testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param).substr(0, 2); });

} // namespace
