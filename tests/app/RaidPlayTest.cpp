#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "devserver/RaidSettings.h"
#include "devserver/ServicesServer.h"
#include "devserver/SntpResponder.h"
#include "tests/app/GameRun.h"
#include "tests/app/SavedGame.h"
#include "tests/support/TempDir.h"

using namespace AppTest;

namespace {

// Raids of ten minutes each, so that the test can move the service past the end of the one the player fought.
constexpr std::int64_t RaidSeconds = 600;
constexpr std::int64_t CalcSeconds = 30;

// The green raid begun a moment ago, so that the script knows which raid the player fights.
Devserver::RaidSettings shortRaids(std::int64_t greenStart)
{
    Devserver::RaidSettings settings;
    settings.epochSeconds = greenStart;
    settings.lengthSeconds = {RaidSeconds, RaidSeconds, RaidSeconds, RaidSeconds};
    settings.calcSeconds = CalcSeconds;
    return settings;
}

std::int64_t utcNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A player the services know, with a town past the raid's floor with three stores of enhanced heroes, 100 tickets and
// the tutorial over.
void makeRaider(const std::filesystem::path& dir, const std::string& playerId)
{
    LoadSavedGame(dir);
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    common.UUID = playerId;
    Model::CommonStatus::DungeonFloor(0)->SetValue(75);
    common.WorldRaidTicket.SetValue(100);
    common.SetTutorialState(Model::CommonStatus::TutorialFinishedState);
    Model::LandStatus& lands = Model::LandStatus::Instance();
    for (const Model::StoreType type :
        {Model::StoreType::Warrior, Model::StoreType::Archer, Model::StoreType::Knight}) {
        if (lands.FindStoreIndex(static_cast<int>(type)) < 0) {
            ASSERT_TRUE(lands.SetLandForce(lands.OpenLand(), static_cast<int>(type)));
        }
        Model::ZadaradeveStatus::Instance().getStatus(type).SetStoreLV(1);
    }
    SaveGame(dir);
}

// The scripts' pictures, into a folder of the language under $VK_SCREENSHOT_DIR when it is set.
std::string shotsOption(const std::string& language)
{
    const char* dir = std::getenv("VK_SCREENSHOT_DIR");
    return dir != nullptr ? " --shots '" + std::string(dir) + "/" + language.substr(0, 2) + "'" : std::string();
}

std::string servicesOptions(const std::string& base)
{
    return " --set services.game=" + base + " --set services.cloud=" + base + " --set services.raid=" + base;
}

} // namespace

// A player past floor 70 plays whole raids through the game's wiring against the local raid service: a single run
// repeated once, whose uploads pay and spend ten tickets each; the top rankers and a ranker's heroes; then, once the
// service has moved past that raid's end, its rewards claimed from the entrance; in English and in German.
class RaidPlayLongRun : public testing::TestWithParam<const char*> { };

TEST_P(RaidPlayLongRun, EntersFightsTwiceSeesTheRankersAndClaimsTheFinishedRaid)
{
    const std::string language = GetParam();
    const TestSupport::TempDir dir;
    const std::int64_t greenStart = utcNow() - 10;
    Devserver::ServicesServer services(dir.Path() / "services.db", 0, 0, shortRaids(greenStart));
    const std::string base = services.BaseUrl();
    {
        const TestSupport::TempDir scripts;
        std::ofstream(scripts / "title.txt") << "330 tap 700 380\n540 tap 700 380\n740 tap 700 380\n940 tap 700 380\n";
        const GameRun first = RunGame(dir,
            "--headless --frames 1200 --script '" + (scripts / "title.txt").string() + "'"
                + TimeServerOption(services.SntpPort()) + servicesOptions(base),
            LanguageEnv(language));
        ASSERT_EQ(first.exitCode, 0) << ReadFile(dir / "stderr.txt");
    }
    makeRaider(dir.Path(), services.Database().NewPlayer("", "KR", utcNow()));

    // Frames run far ahead of the wall clock; the network time starts early, so that both uploads sign within the
    // minutes the service allows around its own clock.
    const Devserver::SntpResponder early(0, std::chrono::seconds(-200));
    const GameRun raid = RunGame(dir,
        "--headless --frames 17940" + shotsOption(language) + NoStartUpPromotionOption() + ScriptOption("raid.txt")
            + TimeServerOption(early.Port()) + servicesOptions(base),
        LanguageEnv(language));
    ASSERT_EQ(raid.exitCode, 0) << ReadFile(dir / "stderr.txt");
    ExpectEveryTapAndTextFound(raid);
    LoadSavedGame(dir.Path());
    EXPECT_EQ(Model::CommonStatus::Instance().WorldRaidTicket.Value(), 80)
        << "two single runs of ten tickets" << raid.log;
    EXPECT_GT(Model::CommonStatus::Instance().Coin.Value(), 0) << "the uploads paid";

    // The green raid ends and is counted.
    const std::int64_t shift = greenStart + RaidSeconds + CalcSeconds + 5 - utcNow();
    services.Raid().SetClock([shift] { return utcNow() + shift; });
    const std::int64_t gems = Model::CommonStatus::Instance().MagicStone.Value();
    const GameRun claim = RunGame(dir,
        "--headless --frames 1200" + shotsOption(language) + NoStartUpPromotionOption() + ScriptOption("raid_claim.txt")
            + TimeServerOption(services.SntpPort()) + servicesOptions(base),
        LanguageEnv(language));
    ASSERT_EQ(claim.exitCode, 0) << ReadFile(dir / "stderr.txt");
    ExpectEveryTapAndTextFound(claim);
    LoadSavedGame(dir.Path());
    EXPECT_GT(Model::CommonStatus::Instance().MagicStone.Value(), gems) << "the ranking reward's gems" << claim.log;
}

INSTANTIATE_TEST_SUITE_P(Languages, RaidPlayLongRun, testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param).substr(0, 2); });
