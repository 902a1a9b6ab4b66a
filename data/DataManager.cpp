/*
 * Supplies what the base class's saving and loading needs from this game: the list of records, the
 * key's pass phrase and salt, the loading of the models' tables, the new-game state and the play
 * clock. The base drives it through the overrides, while the static functions serve callers that
 * have no manager. Both reach the same records, since these are singletons and the manager holds
 * none itself.
 */
#include "data/DataManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "data/AchievementStatus.h"
#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CoinResearchStatus.h"
#include "data/CommonStatus.h"
#include "data/DecorationStatus.h"
#include "data/DungeonDecoStatus.h"
#include "data/GameModels.h"
#include "data/LandStatus.h"
#include "data/ObjectsStatus.h"
#include "data/PackageStatus.h"
#include "data/RoadStatus.h"
#include "data/StatisticsStatus.h"
#include "data/SuperHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "engine/Application.h"
#include "framework/link/IPopupLink.h"
#include "framework/model/DataFile.h"
#include "framework/model/SaveFiles.h"
#include "framework/model/SaveImage.h"
#include "platform/config/AppPaths.h"
#include "platform/config/Settings.h"
#include "platform/files/LocalFileSystem.h"
#include "platform/log/Log.h"

namespace Model {

DataManager::DataManager()
{
    takeSettings();
}

DataManager::DataManager(std::unique_ptr<Platform::FileSystem> files, QMModel::TaskManager& tasks)
    : DataManagerBase(std::move(files), tasks)
{
    takeSettings();
}

// Without the periodic save a game that is killed, or whose machine stops, loses all play since its last pause or
// quit; a new game leaves nothing at all.
void DataManager::takeSettings()
{
    const Platform::Settings& settings = Platform::Settings::Instance();
    PeriodicalSave = settings.GetBool("save.periodical");
    SaveInterval = static_cast<float>(settings.GetDouble("save.intervalSeconds"));
}

void DataManager::Awake()
{
    // Through Instance, so that a second manager that destroys itself never receives it.
    m_townWhole = DecorationStatus::Instance().AllPlanesRegistered.Connect([] {
        if (DataManager* manager = Instance()) {
            manager->SuccessfullyLoaded();
        }
    });
    // The signal is connected first, so planes that complete the town during the base's Awake are
    // still noticed.
    DataManagerBase::Awake();
}

QMModel::Page DataManager::getFileFormat(std::int32_t version)
{
    return FileFormat(version);
}

QMModel::Page DataManager::FileFormat(std::int32_t version)
{
    // CommonStatus has a list of its own, ahead of the other thirteen records. The order is part
    // of the save format: moving an entry would hand one record's bytes to another when an
    // existing save is read.
    return {version, {&CommonStatus::Instance()},
        {&ZadaradeveStatus::Instance(), &LandStatus::Instance(), &DecorationStatus::Instance(),
            &AchievementStatus::Instance(), &StatisticsStatus::Instance(), &SuperHeroStatus::Instance(),
            &BuffStatus::Instance(), &RoadStatus::Instance(), &DungeonDecoStatus::Instance(),
            &PackageStatus::Instance(), &ObjectsStatus::Instance(), &BattleTowerStatus::Instance(),
            &CoinResearchStatus::Instance()}};
}

bool DataManager::InitModels()
{
    std::string damaged;
    try {
        loadModels();
        return true;
    } catch (const QMModel::TableError& e) {
        damaged = e.Table();
        Platform::Log::Error(std::string("The game data could not be loaded: ") + e.what());
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("The game data could not be loaded: ") + e.what());
    }
    // Set before the question is put, so the mark does not wait for the player's answer.
    Engine::Application::MarkFailed();
    askToQuit(damaged);
    return false;
}

void DataManager::loadModels()
{
    // The text table has to be there before the models read theirs. An exception from either call
    // skips the rest and reaches the handlers in InitModels.
    TextManager::Instance().LoadScript(1);
    GameModels::LoadDataFiles();
}

// The table that failed, when one did, goes under the question, so that a player can say which file is damaged.
// Both answers end the run as a failure: the game did not start.
void DataManager::askToQuit(const std::string& table)
{
    static constexpr std::string_view question = "ErrorMsgDuringInitModels";
    const auto fail = [] { Engine::Application::Fail(); };
    // A false result means that nobody was asked and neither handler will run, so fail is called
    // directly; otherwise the run would go on without its tables.
    if (!QMModel::PopupLink->AskYesOrNoAbout(question, table, fail, fail)) {
        Platform::Log::Error(std::string("No popup to ask ") + std::string(question) + "; quitting");
        fail();
    }
}

void DataManager::InitDataAsFirstPlay()
{
    SetUpFirstPlay();
}

void DataManager::SetUpFirstPlay()
{
    // The twelve Reset and two Initialize calls cover all fourteen records of FileFormat. A record
    // added there needs its call here too, or it carries what it held into the new game.
    AchievementStatus::Instance().Reset();
    CommonStatus::Instance().Reset();
    ZadaradeveStatus::Instance().Reset();
    LandStatus::Instance().Reset();
    StatisticsStatus::Instance().Reset();
    ObjectsStatus::Instance().Reset();
    DecorationStatus::Instance().Reset();
    RoadStatus::Instance().Reset();
    SuperHeroStatus::Instance().Reset();
    BuffStatus::Instance().Reset();
    DungeonDecoStatus::Instance().Reset();
    PackageStatus::Instance().Reset();
    // Their Reset is not a new game's state, and a source that failed part-way may have filled them.
    BattleTowerStatus::Instance().Initialize();
    CoinResearchStatus::Instance().Initialize();

    // Comes last, so that the models start from cleared records and nothing they write there is
    // wiped.
    GameModels::InitAsFirstPlay();
}

void DataManager::CheckSaveSettings()
{
    if (Platform::Settings::Instance().GetString("save.passphrase").empty()) {
        throw std::invalid_argument("Setting save.passphrase must not be empty");
    }
    // Only the exception matters, so the decoded salt is dropped. getSalt decodes the same setting
    // in the same way, so a value refused here would fail there too.
    try {
        (void)QMModel::SaveImage::SaltFromHex(Platform::Settings::Instance().GetString("save.salt"));
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string("Setting save.salt: ") + e.what());
    }
}

bool DataManager::HasSavedGame()
{
    return QMModel::SaveFiles(std::make_unique<Platform::LocalFileSystem>(Platform::AppPaths::DataDir())).HoldsASave();
}

std::vector<std::uint8_t> DataManager::getSalt()
{
    return QMModel::SaveImage::SaltFromHex(Platform::Settings::Instance().GetString("save.salt"));
}

std::string DataManager::getPassword()
{
    return Platform::Settings::Instance().GetString("save.passphrase");
}

std::vector<QMModel::QMHeartBeatListner*> DataManager::HeartbeatListners()
{
    std::vector<QMModel::QMHeartBeatListner*> listeners;
    if (QMModel::QMHeartBeatListner* const landStore = GameModels::LandStoreHeartbeat()) {
        listeners.push_back(landStore);
    }
    listeners.push_back(&BuffStatus::Instance());
    return listeners;
}

std::int64_t DataManager::CurrentPlayTime()
{
    // Multiplying before the cast keeps a fraction of a second: 2.5 gives 2500, where casting
    // first would give 2000.
    return static_cast<std::int64_t>(CommonStatus::Instance().TotalPlayTimeInSecond.Value() * 1000);
}

} // namespace Model
