#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "framework/model/DataManagerBase.h"
#include "framework/model/QMBinaryStream.h"
#include "engine/EngineLoop.h"
#include "platform/display/HeadlessDisplay.h"
#include "engine/SceneManager.h"
#include "platform/time/ManualClock.h"

namespace {

using QMModel::MemoryStream;
using QMModel::Page;
using QMModel::SaveImage;

// A record of so many 32-bit numbers, for images of the game's size.
class Numbers final : public QMModel::Status {
public:
    explicit Numbers(std::size_t count)
        : m_values(count, 0x5EED)
    {
    }
    void Initialize() override { }
    bool Load(MemoryStream&, std::int32_t) override { return true; }
    void Save(MemoryStream& stream) override
    {
        QMModel::QMBinaryStream numbers(stream);
        numbers.Write(static_cast<std::int32_t>(m_values.size()));
        for (const std::int32_t value : m_values) {
            numbers.Write(value);
        }
    }
    void Reset() override { }

private:
    std::vector<std::int32_t> m_values;
};

// Block 1 of about 300 bytes and block 2 of about 20 KB, as the game's.
struct TypicalRecords {
    Numbers primary{75};
    std::vector<std::unique_ptr<Numbers>> slaves;

    TypicalRecords()
    {
        for (int i = 0; i < 13; ++i) {
            slaves.push_back(std::make_unique<Numbers>(385));
        }
    }
    Page page()
    {
        Page made{3, {&primary}, {}};
        for (const auto& slave : slaves) {
            made.Slave.push_back(slave.get());
        }
        return made;
    }
};

template <class Op> double secondsFor(Op op)
{
    const auto start = std::chrono::steady_clock::now();
    op();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration times the baseline and then the subject, so both see the same conditions; the reported time is
// the subject's, and x_<baseline> its cost as a multiple of the baseline's.
template <class Subject, class Baseline>
void compare(benchmark::State& state, const char* ratio, Subject subject, Baseline baseline)
{
    double baselineTotal = 0;
    double subjectTotal = 0;
    for (auto _ : state) {
        baselineTotal += secondsFor(baseline);
        const double spent = secondsFor(subject);
        subjectTotal += spent;
        state.SetIterationTime(spent);
    }
    state.counters[ratio] = subjectTotal / baselineTotal;
}

// The records written without encryption or framing.
void plainRecords(TypicalRecords& records)
{
    MemoryStream stream;
    const Page page = records.page();
    for (QMModel::Status* record : page.Primary) {
        record->Save(stream);
    }
    for (QMModel::Status* record : page.Slave) {
        record->Save(stream);
    }
    benchmark::DoNotOptimize(stream.Bytes().data());
}

void BuildImage(benchmark::State& state)
{
    TypicalRecords records;
    const SaveImage::Key key = SaveImage::KeyGen("benchpassphrase", std::vector<std::uint8_t>(8, 1));
    state.counters["image_bytes"] = static_cast<double>(SaveImage::Build(records.page(), key).size());
    compare(
        state, "x_plain_records", [&] { benchmark::DoNotOptimize(SaveImage::Build(records.page(), key).data()); },
        [&] { plainRecords(records); });
}

// The key derivation itself, which a process now runs once for its pass phrase and salt.
void DeriveKey(benchmark::State& state)
{
    TypicalRecords records;
    const std::vector<std::uint8_t> salt(8, 1);
    compare(
        state, "x_plain_records", [&] { benchmark::DoNotOptimize(SaveImage::DeriveKey("benchpassphrase", salt)); },
        [&] { plainRecords(records); });
}

class BenchDataManager final : public QMModel::DataManagerBase<BenchDataManager> {
public:
    BenchDataManager(std::unique_ptr<Platform::FileSystem> files, QMModel::TaskManager& tasks)
        : DataManagerBase(std::move(files), tasks)
    {
    }
    TypicalRecords records;

    std::int32_t Version() override { return 3; }
    void InitDataAsFirstPlay() override { }

protected:
    Page getFileFormat(std::int32_t) override { return records.page(); }
    bool InitModels() override { return true; }
    bool Migrate(std::int32_t, std::int32_t) override { return true; }
    std::vector<std::uint8_t> getSalt() override { return std::vector<std::uint8_t>(8, 1); }
    std::string getPassword() override { return "benchpassphrase"; }
    void BeforeExit() override { }
    std::vector<QMModel::QMHeartBeatListner*> HeartbeatListners() override { return {}; }
    std::int64_t CurrentPlayTime() override { return 0; }
};

// The whole local save (key, image, journal and side file written and synced, put in place keeping the previous
// file, the stored-preference copy made ready) against its floor: the image built with a key at hand and the same
// file steps on the same disk. x_image_and_files near 1 means a save costs little more than its encryption and
// its syncs.
void LocalSave(benchmark::State& state)
{
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("vk_bench_save_" + std::to_string(::getpid()));
    {
        Platform::ManualClock clock;
        QMModel::TaskManager tasks(clock);
        Engine::EngineLoop engine(clock, std::make_unique<Engine::HeadlessDisplay>());
        auto& manager
            = Engine::SceneManager::GetActiveScene()
                  .CreateObject("DataManager")
                  .AddComponent<BenchDataManager>(std::make_unique<Platform::LocalFileSystem>(folder / "game"), tasks);
        manager.SuccessfullyLoaded();
        const SaveImage::Key key = SaveImage::DeriveKey("benchpassphrase", std::vector<std::uint8_t>(8, 1));
        QMModel::SaveFiles floor(std::make_unique<Platform::LocalFileSystem>(folder / "floor"));
        compare(
            state, "x_image_and_files", [&] { benchmark::DoNotOptimize(manager.SaveData(3)); },
            [&] {
                floor.WriteJournal(SaveImage::Build(manager.records.page(), key));
                floor.PutJournalInPlace();
            });
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BuildImage)->UseManualTime();
BENCHMARK(DeriveKey)->UseManualTime();
BENCHMARK(LocalSave)->UseManualTime()->Unit(benchmark::kMillisecond);
