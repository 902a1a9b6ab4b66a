#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/link/IFrameworkTowerLink.h"
#include "framework/model/DataManagerBase.h"
#include "platform/files/LocalFileSystem.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/time/ManualClock.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FakePopups.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace SaveTest {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int32_t CurrentVersion = 3;

// A tagged record of one number and a text, accepting local version 0 only. The number is atomic so that a save
// on another thread may read it while the test changes it.
class ValueRecord final : public QMModel::Status {
public:
    explicit ValueRecord(std::uint32_t tag)
        : m_tag(tag)
    {
    }

    std::atomic<std::int32_t> value{0};
    std::string pad;
    std::int32_t localVersion = 0;

    void Initialize() override { }
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    void Reset() override { value = 0; }

private:
    const std::uint32_t m_tag;
};

// The records of a test save: one in block 1, two in block 2. A state is one number held by all three, so that
// an image made of two saves shows as a mix.
struct Records {
    ValueRecord primary{0x9121A4E1};
    ValueRecord slave{0x5A7E0002};
    ValueRecord extra{0xE7E40003};

    QMModel::Page Page(std::int32_t version) { return {version, {&primary}, {&slave, &extra}}; }
    void Set(std::int32_t value);
    // The one number, or none when the records disagree.
    std::optional<std::int32_t> Value() const;
};

struct Options {
    std::int32_t version = CurrentVersion;
    bool periodical = false;
    float interval = 10;
    bool modelsLoad = true;
    // Length of the block-1 record's text.
    std::size_t primaryPad = 0;
};

QMModel::SaveImage::Key TestKey();

class TestDataManager final : public QMModel::DataManagerBase<TestDataManager> {
public:
    // On the data folder and the game's task thread.
    explicit TestDataManager(Options options);
    TestDataManager(std::unique_ptr<Platform::FileSystem> files, QMModel::TaskManager& tasks, Options options);

    Records records;
    int firstPlays = 0;
    int beforeExits = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> migrations;
    std::vector<QMModel::QMHeartBeatListner*> listeners;

    std::int32_t Version() override { return m_options.version; }
    void InitDataAsFirstPlay() override;

protected:
    QMModel::Page getFileFormat(std::int32_t version) override { return records.Page(version); }
    bool InitModels() override { return m_options.modelsLoad; }
    bool Migrate(std::int32_t befVersion, std::int32_t curVersion) override;
    std::vector<std::uint8_t> getSalt() override;
    std::string getPassword() override;
    void BeforeExit() override { ++beforeExits; }
    std::vector<QMModel::QMHeartBeatListner*> HeartbeatListners() override { return listeners; }
    std::int64_t CurrentPlayTime() override { return 0; }

private:
    const Options m_options;
};

// An image of the test records all holding `value`, written with `version`.
Bytes Image(std::int32_t value, std::int32_t version = CurrentVersion);
// What an image holds: its global version and state; none when it does not load.
struct Loaded {
    std::int32_t version;
    std::optional<std::int32_t> value;
};
std::optional<Loaded> Read(const Bytes& image);

// A tower screen that shows when a test says so, for the save manager's rule against toasts over it.
class FakeTowerScreen final : public QMModel::IFrameworkTowerLink {
public:
    bool showing = false;
    bool IsTowerShowing() const override { return showing; }

private:
    QMModel::LinkUse<QMModel::IFrameworkTowerLink, QMModel::NullFrameworkTowerLink> m_use{
        QMModel::FrameworkTowerLink, *this};
};

// One device for a test: a data folder, stored preferences, a device that counts quits, toasts and questions kept
// by key, a task thread turned by hand, and the engine with the save manager, which Start makes anew as after a
// restart.
class Phone {
public:
    Phone();
    ~Phone();
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;

    // Drops the engine as a killed application would, without saving, then wakes a new save manager.
    TestDataManager& Start(Options options = {});
    TestDataManager& Start(std::unique_ptr<Platform::FileSystem> files, Options options = {});
    // The engine goes away as when the process is killed.
    void Kill() { m_engine.reset(); }
    TestSupport::EngineHarness& Engine() { return *m_engine; }
    TestDataManager& Manager() { return *m_manager; }

    // Moves the task thread's clock on and gives it turns: the first moves what fell due to the front of the job
    // list, the second runs it.
    void RunTasks(double seconds, int turns = 2);

    Platform::LocalFileSystem& Files() { return m_files; }
    // What the file holds as the loader reads it: none when it is missing, does not load or does not match its
    // side file.
    std::optional<Loaded> FileHolds(const std::string& name);
    void PutInPrefs(const Bytes& image);
    // The image of the stored preferences; none without one or when its checksum does not match.
    std::optional<Bytes> PrefsImage() const;
    void ClearPrefs();

    TestSupport::LogCapture log;
    TestSupport::TempDir dir;
    Platform::MemoryPreferences* prefs;
    TestSupport::FakePopups popups;
    FakeTowerScreen tower;
    int quits = 0;

private:
    Platform::LocalFileSystem m_files;
    QMModel::SaveFiles m_saveFiles;
    Platform::ManualClock m_taskClock;
    QMModel::TaskManager m_tasks{m_taskClock};
    std::unique_ptr<TestSupport::EngineHarness> m_engine;
    TestDataManager* m_manager = nullptr;
};

} // namespace SaveTest
