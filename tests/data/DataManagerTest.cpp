#include "data/DataManager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/AchievementStatus.h"
#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CoinResearchStatus.h"
#include "data/CommonStatus.h"
#include "data/DecorationStatus.h"
#include "data/DungeonDecoStatus.h"
#include "data/LandStatus.h"
#include "data/ObjectsStatus.h"
#include "data/PackageStatus.h"
#include "data/RoadStatus.h"
#include "data/StatisticsStatus.h"
#include "data/SuperHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/link/IAchievementModelsLink.h"
#include "data/link/IDungeonModelsLink.h"
#include "data/link/IHeroModelsLink.h"
#include "data/link/ITowerModelsLink.h"
#include "data/link/ITownModelsLink.h"
#include "data/text/TextManager.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "framework/model/SaveFiles.h"
#include "framework/model/SaveImage.h"
#include "platform/config/AppPaths.h"
#include "platform/config/Settings.h"
#include "platform/crypto/Crypto.h"
#include "platform/files/LocalFileSystem.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/time/ManualClock.h"
#include "tests/data/ByteBuilder.h"
#include "tests/data/TextTestEnvironment.h"
#include "tests/support/CountingDevice.h"
#include "tests/support/FakePopups.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace Model;
using namespace TestData;

namespace {

// The block-2 records in the order every image holds them, with their tags.
struct SlaveRecord {
    QMModel::Status* record;
    std::uint32_t tag;
};

std::vector<SlaveRecord> slaveRecords()
{
    return {{&ZadaradeveStatus::Instance(), 0x8E7EA451}, {&LandStatus::Instance(), 0x1A05DABE},
        {&DecorationStatus::Instance(), 0xDECA05A5}, {&AchievementStatus::Instance(), 0xAC61EEE5},
        {&StatisticsStatus::Instance(), 0x57A71571}, {&SuperHeroStatus::Instance(), 0x0569E78E},
        {&BuffStatus::Instance(), 0x0B6FF57A}, {&RoadStatus::Instance(), 0x80AD57A7},
        {&DungeonDecoStatus::Instance(), 0xD667E00E}, {&PackageStatus::Instance(), 0x9ACAA7EF},
        {&ObjectsStatus::Instance(), 0x0BAEC75A}, {&BattleTowerStatus::Instance(), 0xBA771EEA},
        {&CoinResearchStatus::Instance(), 0xC017425C}};
}

// What every record would save now: block 1's record first, then block 2's in order.
std::vector<ByteList> snapshot()
{
    std::vector<ByteList> bytes{SavedBytes(CommonStatus::Instance())};
    for (const SlaveRecord& slave : slaveRecords()) {
        bytes.push_back(SavedBytes(*slave.record));
    }
    return bytes;
}

// A game played for a while: every record away from its new-game state.
void playSomeGame()
{
    CommonStatus::Instance().UUID = "id-1";
    CommonStatus::Instance().TotalPlayTimeInSecond.SetValue(12.5);
    ZadaradeveStatus::Instance().getSSClassStatus(24)->Open();
    LandStatus::Instance().BuyStoreOnNewLand(3, 5);
    AchievementStatus::Instance().AchievementsLevel.resize(4);
    StatisticsStatus::Instance().RecordHistory();
    SuperHeroStatus::Instance().Upgrade(CaptainCostume::Poor);
    BuffStatus::Instance().ApplyBuff(BuffStatus::Type::AUTO_TOUCH, 5);
    RoadStatus::Instance().InitAsFirstPlay(2);
    DungeonDecoStatus::Instance().PlaceItem(DungeonDecoStatus::Items::Stun);
    PackageStatus::Instance().Set(PackageItem::PKG_No5_Gold);
    ObjectsStatus::Instance().BossMonsterWaitingTime.SetValue(7);
    BattleTowerStatus::Instance().Clear(3);
    CoinResearchStatus::Instance().LevelUp(CoinResearch::TouchGold);
}

// Writes its bytes as they stand: hand-made blocks go through the real framing and cipher.
class RawRecord final : public QMModel::Status {
public:
    explicit RawRecord(ByteList bytes)
        : m_bytes(std::move(bytes))
    {
    }
    void Initialize() override { }
    bool Load(QMModel::MemoryStream&, std::int32_t) override { return false; }
    void Save(QMModel::MemoryStream& stream) override { stream.Write(m_bytes); }
    void Reset() override { }

private:
    const ByteList m_bytes;
};

QMModel::SaveImage::Key gameKey()
{
    const Platform::Settings& settings = Platform::Settings::Instance();
    return QMModel::SaveImage::KeyGen(
        settings.GetString("save.passphrase"), QMModel::SaveImage::SaltFromHex(settings.GetString("save.salt")));
}

ByteList imageOf(std::int32_t version, const ByteList& block1, const ByteList& block2)
{
    RawRecord primary(block1);
    RawRecord slave(block2);
    return QMModel::SaveImage::Build({version, {&primary}, {&slave}}, gameKey());
}

// The image of the records' current state written with `version`: each record keeps the header that version
// reads and is left out before the version that added it.
ByteList imageOfRecords(std::int32_t version)
{
    ByteBuilder block2;
    for (const SlaveRecord& slave : slaveRecords()) {
        const ByteList saved = SavedBytes(*slave.record);
        if ((slave.tag == BattleTowerStatus::Signature && version < 2)
            || (slave.tag == CoinResearchStatus::Signature && version < 3)) {
            continue;
        }
        block2.Append(version >= 2 ? saved : ByteList(saved.begin() + 4, saved.end()));
    }
    return imageOf(version, SavedBytes(CommonStatus::Instance()), block2.Bytes());
}

// The records' current state as a version-3 image whose last record, the coin research, has a damaged tag: a load
// fails there, after every record before it has read its part.
ByteList imageWithADamagedLastRecord()
{
    ByteBuilder block2;
    for (const SlaveRecord& slave : slaveRecords()) {
        ByteList saved = SavedBytes(*slave.record);
        if (slave.tag == CoinResearchStatus::Signature) {
            saved[0] ^= 0xFF;
        }
        block2.Append(saved);
    }
    return imageOf(3, SavedBytes(CommonStatus::Instance()), block2.Bytes());
}

// The little-endian word at the start of the bytes.
std::uint32_t firstWord(const ByteList& bytes)
{
    return static_cast<std::uint32_t>(bytes.at(0)) | static_cast<std::uint32_t>(bytes.at(1)) << 8
        | static_cast<std::uint32_t>(bytes.at(2)) << 16 | static_cast<std::uint32_t>(bytes.at(3)) << 24;
}

std::int32_t versionOf(const ByteList& image)
{
    return static_cast<std::int32_t>(firstWord(QMModel::SaveImage::Decrypt(image, gameKey()).primary));
}

// A game model that writes down each call the save manager makes; with a failure set, its tables are damaged.
class RecordingModel final : public QMModel::IGameModel {
public:
    RecordingModel(std::string name, std::vector<std::string>& calls)
        : m_name(std::move(name))
        , m_calls(calls)
    {
    }
    std::string failure;

    void loadDataFile() override
    {
        if (!failure.empty()) {
            throw std::runtime_error(failure);
        }
        EXPECT_GT(TextManager::Instance().NumberOfTexts(), 0) << "the text table loads first";
        m_calls.push_back("load " + m_name);
    }
    void InitAsFirstPlay() override { m_calls.push_back("new " + m_name); }

private:
    std::string m_name;
    std::vector<std::string>& m_calls;
};

// Every provider's models, recording into `calls`, and the land-store clock a test sets; installed for its
// lifetime.
class RecordingModels final : public ITownModelsLink,
                              public IHeroModelsLink,
                              public IDungeonModelsLink,
                              public IAchievementModelsLink,
                              public ITowerModelsLink {
public:
    std::vector<std::string> calls;
    RecordingModel hero{"hero", calls};
    RecordingModel landStore{"landstore", calls};
    RecordingModel monster{"monster", calls};
    RecordingModel achievement{"achievement", calls};
    RecordingModel battle{"battle", calls};
    RecordingModel captain{"captain", calls};
    RecordingModel decoration{"decoration", calls};
    RecordingModel road{"road", calls};
    RecordingModel dungeonDeco{"dungeondeco", calls};
    RecordingModel tower{"tower", calls};
    RecordingModel rune{"rune", calls};
    RecordingModel coinResearch{"coinresearch", calls};
    QMModel::QMHeartBeatListner* landStoreClock = nullptr;

    QMModel::IGameModel& LandStore() override { return landStore; }
    QMModel::IGameModel& Decoration() override { return decoration; }
    QMModel::IGameModel& Road() override { return road; }
    QMModel::QMHeartBeatListner* LandStoreHeartbeat() override { return landStoreClock; }
    QMModel::IGameModel& Hero() override { return hero; }
    QMModel::IGameModel& SuperHero() override { return captain; }
    QMModel::IGameModel& Rune() override { return rune; }
    QMModel::IGameModel& CoinResearch() override { return coinResearch; }
    QMModel::IGameModel& Monster() override { return monster; }
    QMModel::IGameModel& Battle() override { return battle; }
    QMModel::IGameModel& DungeonDeco() override { return dungeonDeco; }
    QMModel::IGameModel& Achievement() override { return achievement; }
    QMModel::IGameModel& BattleTower() override { return tower; }

private:
    QMModel::LinkUse<ITownModelsLink, NullTownModelsLink> m_town{TownModelsLink, *this};
    QMModel::LinkUse<IHeroModelsLink, NullHeroModelsLink> m_heroes{HeroModelsLink, *this};
    QMModel::LinkUse<IDungeonModelsLink, NullDungeonModelsLink> m_dungeon{DungeonModelsLink, *this};
    QMModel::LinkUse<IAchievementModelsLink, NullAchievementModelsLink> m_achievements{AchievementModelsLink, *this};
    QMModel::LinkUse<ITowerModelsLink, NullTowerModelsLink> m_tower{TowerModelsLink, *this};
};

// One device: the package with a text table, stored preferences, a data folder, a device that counts quits,
// the question hook, and the engine with the game's save manager, which Start makes anew as after a restart.
class DataManagerTest : public ::testing::Test {
protected:
    DataManagerTest()
    {
        text.WriteTable("Scripts", TextTest::ScriptsTable({TextTest::Row(0, "ErrorMsgDuringInitModels")}));
        Platform::Device::SetInstance(std::make_unique<TestSupport::CountingDevice>(quits));
        newRecords();
    }
    ~DataManagerTest() override { text.RestartEngine(); }

    // The records as a fresh process makes them.
    static void newRecords()
    {
        CommonStatus::Instance().Initialize();
        for (const SlaveRecord& slave : slaveRecords()) {
            slave.record->Initialize();
        }
    }

    DataManager& Start()
    {
        text.RestartEngine();
        Engine::GameObject& object
            = Engine::SceneManager::GetActiveScene().CreateObject(std::string(DataManager::ObjectName));
        return object.AddComponent<DataManager>(std::make_unique<Platform::LocalFileSystem>(dir.Path()), tasks);
    }

    void PutInSaveFile(const ByteList& image) { files.Write(QMModel::SaveFiles::SaveFileName, image); }
    void PutInPrefs(const ByteList& image)
    {
        const std::string encoded = Platform::Crypto::Base64Encode(image);
        Platform::Preferences::Instance().SetString("SaveData", encoded);
        Platform::Preferences::Instance().SetString("SaveDataChecksum", QMModel::Util::MD5(encoded));
    }

    TextTest::TextEnvironment text;
    TestSupport::TempDir dir;
    Platform::LocalFileSystem files{dir.Path()};
    Platform::ManualClock clock;
    QMModel::TaskManager tasks{clock};
    int quits = 0;
    // Reset by a test that has no popups.
    std::optional<TestSupport::FakePopups> popups{std::in_place};
};

} // namespace

TEST_F(DataManagerTest, AWholeGameSurvivesASaveAndARestart)
{
    DataManager& first = Start();
    ASSERT_TRUE(popups->questions.empty());
    first.SuccessfullyLoaded();
    playSomeGame();
    const std::vector<ByteList> played = snapshot();
    ASSERT_TRUE(first.SaveData(DataManager::SaveVersion));

    // The image holds the records in their fixed order, each block-2 record opened by its tag.
    const ByteList image = files.Read(QMModel::SaveFiles::SaveFileName);
    const QMModel::SaveImage::Blocks blocks = QMModel::SaveImage::Decrypt(image, gameKey());
    EXPECT_EQ(blocks.primary, ByteBuilder().I32(3).Append(played[0]).Bytes());
    ByteBuilder block2;
    for (std::size_t i = 1; i < played.size(); ++i) {
        EXPECT_EQ(firstWord(played[i]), slaveRecords()[i - 1].tag) << i;
        block2.Append(played[i]);
    }
    EXPECT_EQ(blocks.slave, block2.Bytes());

    newRecords();
    ASSERT_NE(snapshot(), played);
    Start();
    EXPECT_EQ(snapshot(), played);
    EXPECT_TRUE(popups->questions.empty());
}

// The game saves on its own every ten seconds of the task thread's clock once the town is whole, so a game that is
// killed between its pauses loses at most those seconds.
TEST_F(DataManagerTest, TheGameSavesEveryTenSecondsOnceTheTownIsWhole)
{
    const auto passSeconds = [this](double seconds) {
        clock.AdvanceSeconds(seconds);
        // The turn that finds the save due queues it, the next runs it.
        tasks.Turn();
        tasks.Turn();
    };
    DataManager& manager = Start();
    passSeconds(10);
    EXPECT_FALSE(files.Exists(QMModel::SaveFiles::SaveFileName)) << "not before the town's planes registered";

    manager.SuccessfullyLoaded();
    CommonStatus::Instance().Gold.SetValue(5000);
    passSeconds(9.9);
    EXPECT_FALSE(files.Exists(QMModel::SaveFiles::SaveFileName));
    passSeconds(0.1);
    ASSERT_TRUE(files.Exists(QMModel::SaveFiles::SaveFileName));
    CommonStatus::Instance().Gold.SetValue(0);
    Start();
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), 5000);
}

// Older images: from 1 on every block-2 record reads its local version, from 2 on its tag too; the tower record
// comes with 2 and the coin-research record with 3, and before that they keep what they held.
TEST_F(DataManagerTest, EachGlobalVersionReadsTheHeadersItWrote)
{
    for (const std::int32_t version : {1, 2, 3}) {
        newRecords();
        playSomeGame();
        const std::vector<ByteList> played = snapshot();
        const ByteList image = imageOfRecords(version);
        newRecords();
        const std::vector<ByteList> fresh = snapshot();
        PutInSaveFile(image);
        Start();
        const std::vector<ByteList> loaded = snapshot();
        for (std::size_t i = 0; i + 2 < loaded.size(); ++i) {
            EXPECT_EQ(loaded[i], played[i]) << "version " << version << " record " << i;
        }
        EXPECT_EQ(loaded[12], version >= 2 ? played[12] : fresh[12]) << "tower, version " << version;
        EXPECT_EQ(loaded[13], version >= 3 ? played[13] : fresh[13]) << "coin research, version " << version;
        EXPECT_EQ(BattleTowerStatus::Instance().MaxClearFloor(), version >= 2 ? 3 : -1);
        EXPECT_EQ(CoinResearchStatus::Instance().Level(CoinResearch::TouchGold), version >= 3 ? 1 : 0);
    }
}

// A version-2 image loads and is migrated; the save that follows is refused until the town is whole, so the file
// keeps version 2 until the first save after that.
TEST_F(DataManagerTest, AVersion2ImageLoadsAndIsSavedAgainOnlyOnceTheTownIsWhole)
{
    playSomeGame();
    const std::vector<ByteList> played = snapshot();
    PutInSaveFile(imageOfRecords(2));
    newRecords();
    DataManager& manager = Start();
    EXPECT_EQ(snapshot()[1], played[1]);
    EXPECT_EQ(versionOf(files.Read(QMModel::SaveFiles::SaveFileName)), 2);

    manager.SuccessfullyLoaded();
    ASSERT_TRUE(manager.SaveData(DataManager::SaveVersion));
    EXPECT_EQ(versionOf(files.Read(QMModel::SaveFiles::SaveFileName)), 3);
}

// A stored-preference copy that fails part-way, at its last record, gives way to the save file.
TEST_F(DataManagerTest, ADamagedPreferenceCopyFallsBackToTheSaveFile)
{
    playSomeGame();
    const std::vector<ByteList> played = snapshot();
    PutInSaveFile(imageOfRecords(3));

    CommonStatus::Instance().Gold.SetValue(77);
    BattleTowerStatus::Instance().Clear(9);
    PutInPrefs(imageWithADamagedLastRecord());

    newRecords();
    Start();
    EXPECT_EQ(snapshot(), played);
}

// A new game leaves every record in its new-game state, the tower and coin research too, even after a damaged
// source filled them part-way.
TEST_F(DataManagerTest, ANewGameSetsEveryRecordUp)
{
    const std::vector<ByteList> fresh = snapshot();
    playSomeGame();
    PutInSaveFile(imageWithADamagedLastRecord());

    Start();
    const std::vector<ByteList> started = snapshot();
    EXPECT_EQ(started[12], fresh[12]);
    EXPECT_EQ(started[13], fresh[13]);
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), 1000);
    EXPECT_EQ(LandStatus::Instance().Count(), 0);
    EXPECT_EQ(BattleTowerStatus::Instance().MaxClearFloor(), -1);
    EXPECT_EQ(BattleTowerStatus::Instance().KeyQuantity.Value(), 10);
    EXPECT_EQ(CoinResearchStatus::Instance().Level(CoinResearch::TouchGold), 0);
}

// The models of every provider load after the text table, and set a new game up, in their fixed orders.
TEST_F(DataManagerTest, ModelsLoadAndStartANewGameInOrder)
{
    RecordingModels models;
    Start();
    EXPECT_EQ(models.calls,
        (std::vector<std::string>{"load hero", "load landstore", "load monster", "load achievement", "load battle",
            "load captain", "load decoration", "load road", "load dungeondeco", "load tower", "load rune",
            "load coinresearch", "new decoration", "new landstore", "new hero", "new monster", "new achievement",
            "new battle", "new captain", "new road", "new tower"}));
}

class RecordingListener final : public QMModel::QMHeartBeatListner {
public:
    void Pulse(float) override
    {
        buffLeftAtPulse.push_back(BuffStatus::Instance().RemainSec(BuffStatus::Type::AUTO_TOUCH));
    }
    std::vector<int> buffLeftAtPulse;
};

// Late in every frame the land-store model is pulsed before the buff record.
TEST_F(DataManagerTest, TheLandStoreModelIsPulsedBeforeTheBuffs)
{
    RecordingListener landStore;
    RecordingModels models;
    models.landStoreClock = &landStore;
    Start();
    BuffStatus::Instance().ApplyBuff(BuffStatus::Type::AUTO_TOUCH, 10);
    text.Ui().RunFrames(64);
    ASSERT_EQ(landStore.buffLeftAtPulse.size(), 64u);
    EXPECT_EQ(landStore.buffLeftAtPulse.front(), 10);
    EXPECT_EQ(BuffStatus::Instance().RemainSec(BuffStatus::Type::AUTO_TOUCH), 9);
}

// A table that does not load asks the question, whose both answers end the run as a failure; nothing is set up
// for a new game.
TEST_F(DataManagerTest, ATableThatFailsToLoadEndsInTheQuestion)
{
    RecordingModels models;
    models.road.failure = "Data/Road is damaged";
    BattleTowerStatus::Instance().Clear(4);

    Start();
    ASSERT_EQ(popups->questions, std::vector<std::string>{"ErrorMsgDuringInitModels"});
    EXPECT_EQ(popups->details, std::vector<std::string>{""}) << "no table failed";
    EXPECT_EQ(models.calls.back(), "load decoration") << "the loading stopped, and no new game started";
    EXPECT_EQ(BattleTowerStatus::Instance().MaxClearFloor(), 4);
    EXPECT_FALSE(Engine::Application::IsQuitting());
    popups->yes();
    EXPECT_TRUE(Engine::Application::HasFailed());
    text.RestartEngine();
    popups->no();
    EXPECT_TRUE(Engine::Application::HasFailed());
}

// A missing text table also ends in the question, which names it.
TEST_F(DataManagerTest, AMissingTextTableEndsInTheQuestion)
{
    std::filesystem::remove(Platform::AppPaths::PackageDir() / "Data" / "Scripts");
    TextManager::Reset();
    Start();
    EXPECT_EQ(popups->questions, std::vector<std::string>{"ErrorMsgDuringInitModels"});
    EXPECT_EQ(popups->details, std::vector<std::string>{"Data/Scripts"}) << "the question names the table";
}

// Without a popup to ask, the run fails at once.
TEST_F(DataManagerTest, WithoutAPopupAFailedTableQuits)
{
    RecordingModels models;
    models.rune.failure = "Data/Rune is damaged";
    popups.reset();
    Start();
    EXPECT_TRUE(Engine::Application::HasFailed());
}

// A question the popups cannot show (one is being made) fails the run as well, since both answers would.
TEST_F(DataManagerTest, AFailedTableQuitsWhenItsQuestionCannotShow)
{
    RecordingModels models;
    models.rune.failure = "Data/Rune is damaged";
    popups->questionShows = false;
    Start();
    EXPECT_TRUE(Engine::Application::HasFailed());
}

// A save written by the game's own save manager, damaged the way disks and crashes do. Each case ends with the
// newest state that a surviving copy holds; a new game starts only when no copy is readable, and then the files
// that failed are kept aside. State A was saved first and is now in the replaced file; B was saved last and is in
// the save file and the stored preferences; C is in a journal that a later save left behind.
TEST_F(DataManagerTest, ADamagedSaveLoadsTheNewestCopyThatSurvived)
{
    using QMModel::SaveFiles;
    const std::filesystem::path prefsFile = dir / "prefs.db";
    const auto openPrefs = [&] {
        Platform::Preferences::SetInstance(nullptr);
        Platform::Preferences::SetInstance(Platform::SqlitePreferences::Open(prefsFile));
    };
    openPrefs();
    DataManager& first = Start();
    const std::vector<ByteList> newGame = snapshot();
    first.SuccessfullyLoaded();
    playSomeGame();
    ASSERT_TRUE(first.SaveData(DataManager::SaveVersion));
    const std::vector<ByteList> stateA = snapshot();
    CommonStatus::Instance().Gold.SetValue(500);
    ASSERT_TRUE(first.SaveData(DataManager::SaveVersion));
    const std::vector<ByteList> stateB = snapshot();
    // The late step stores B in the preferences.
    text.Ui().RunFrames(1);
    CommonStatus::Instance().Gold.SetValue(900);
    const std::vector<ByteList> stateC = snapshot();
    const ByteList journalC = imageOfRecords(DataManager::SaveVersion);
    text.RestartEngine();
    Platform::Preferences::SetInstance(nullptr);
    ASSERT_NE(stateA, stateB);
    const TestSupport::TempDir pristine;
    std::filesystem::copy(dir.Path(), pristine.Path(), std::filesystem::copy_options::recursive);

    const auto edit = [&](const std::function<void(Platform::Preferences&)>& change) {
        Platform::SqlitePreferences prefs(prefsFile);
        change(prefs);
        prefs.Save();
    };
    const auto dropPrefsCopy = [&] {
        edit([](Platform::Preferences& p) {
            p.DeleteKey("SaveData");
            p.DeleteKey("SaveDataChecksum");
        });
    };
    const auto flipInBlock = [&](int block) {
        ByteList image = files.Read(SaveFiles::SaveFileName);
        const std::size_t block1 = firstWord(image);
        const std::size_t at
            = block == 1 ? 4 + block1 / 2 : QMModel::SaveImage::Block2Offset + (image.size() - 4096) / 2;
        image[at] ^= 0x04;
        // The cipher alone does not notice.
        ASSERT_NO_THROW(QMModel::SaveImage::Decrypt(image, gameKey()));
        files.Write(SaveFiles::SaveFileName, image);
    };
    const auto truncateSaveFile = [&] {
        ByteList image = files.Read(SaveFiles::SaveFileName);
        image.resize(image.size() / 2);
        files.Write(SaveFiles::SaveFileName, image);
    };
    const auto leaveJournal = [&] {
        files.Write(SaveFiles::JournalFileName, journalC);
        const std::string digest = SaveFiles::Digest(journalC);
        files.Write(SaveFiles::DigestFileName(SaveFiles::JournalFileName), Platform::Crypto::AsBytes(digest));
    };

    struct Case {
        const char* damage;
        std::function<void()> apply;
        const std::vector<ByteList>* expected;
    };
    const std::vector<Case> cases = {
        {"preference copy missing", dropPrefsCopy, &stateB},
        {"bad checksum", [&] { edit([](auto& p) { p.SetString("SaveDataChecksum", std::string(32, '0')); }); },
            &stateB},
        {"preferences not a database",
            [&] { std::ofstream(prefsFile, std::ios::trunc) << "not a database, only text long enough to look"; },
            &stateB},
        {"save file truncated",
            [&] {
                dropPrefsCopy();
                truncateSaveFile();
            },
            &stateA},
        {"flipped byte in block 1",
            [&] {
                dropPrefsCopy();
                flipInBlock(1);
            },
            &stateA},
        {"flipped byte in block 2",
            [&] {
                dropPrefsCopy();
                flipInBlock(2);
            },
            &stateA},
        {"side file missing",
            [&] {
                dropPrefsCopy();
                files.Delete(SaveFiles::DigestFileName(SaveFiles::SaveFileName));
            },
            &stateB},
        {"journal left over",
            [&] {
                dropPrefsCopy();
                truncateSaveFile();
                leaveJournal();
            },
            &stateC},
        {"no copy readable",
            [&] {
                std::ofstream(prefsFile, std::ios::trunc) << "not a database, only text long enough to look";
                truncateSaveFile();
                files.Write(SaveFiles::ReplacedFileName, ByteList(5000, 0x33));
            },
            &newGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        std::filesystem::remove_all(dir.Path());
        std::filesystem::copy(pristine.Path(), dir.Path(), std::filesystem::copy_options::recursive);
        c.apply();
        newRecords();
        TestSupport::LogCapture log;
        openPrefs();
        Start();
        EXPECT_TRUE(snapshot() == *c.expected) << "another state loaded";
        EXPECT_TRUE(popups->questions.empty());

        const bool isNewGame = c.expected == &newGame;
        EXPECT_EQ(log.Contains("No save file loaded although there are some"), isNewGame);
        EXPECT_EQ(files.Exists(SaveFiles::SaveFileName + ".damaged.1"), isNewGame);
        EXPECT_EQ(files.Exists(SaveFiles::ReplacedFileName + ".damaged.1"), isNewGame);
        if (c.expected == &stateC) {
            EXPECT_EQ(files.Read(SaveFiles::SaveFileName), journalC) << "the journal is put in place";
        }
        if (std::string(c.damage).find("not a database") != std::string::npos || isNewGame) {
            EXPECT_TRUE(files.Exists("prefs.db.damaged.1"));
            EXPECT_TRUE(log.Contains("the preferences start anew"));
        }
        // The new game's first save leaves what was kept aside alone.
        if (isNewGame) {
            const ByteList keptSave = files.Read(SaveFiles::SaveFileName + ".damaged.1");
            DataManager::Instance()->SuccessfullyLoaded();
            ASSERT_TRUE(DataManager::Instance()->SaveData(DataManager::SaveVersion));
            EXPECT_EQ(files.Read(SaveFiles::SaveFileName + ".damaged.1"), keptSave);
            EXPECT_EQ(files.Read(SaveFiles::ReplacedFileName + ".damaged.1"), ByteList(5000, 0x33));
            EXPECT_FALSE(files.Exists(SaveFiles::ReplacedFileName));
        }
        text.RestartEngine();
        Platform::Preferences::SetInstance(nullptr);
    }
}
