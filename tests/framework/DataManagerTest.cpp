/*
 * Runs a data manager on a test phone and checks what its saves, loads, resets, quits and cloud
 * answers leave in the files and the stored preferences. Most tests start a manager, let it save,
 * change or damage a source, then start again and look at which value the records hold. Each
 * source is usually given its own number, so the loaded value tells where it came from. A save
 * writes the files at once, while the preferences are usually filled by the next late step, so
 * many tests run one frame before they look there. The clock moves only through the frames and
 * task time that a test plays.
 */
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Find.h"
#include "engine/Time.h"
#include "framework/model/SaveFailureNotice.h"
#include "platform/config/AppPaths.h"
#include "platform/crypto/Crypto.h"
#include "tests/framework/SaveFixture.h"

using namespace SaveTest;
using QMModel::CloudSaveResult;
using QMModel::SaveFiles;

namespace {

const std::string& SaveFile = SaveFiles::SaveFileName;
const std::string& Journal = SaveFiles::JournalFileName;
const std::string& Replaced = SaveFiles::ReplacedFileName;
const std::string& LastLoaded = SaveFiles::getBackupSaveFileName();

// The entries follow the order of Source without Prefs, which has no line here: TryLines[i]
// announces the source at position i + 1. The line about the "Backup File" belongs to LastLoaded,
// the one about the "Replaced File" to Replaced.
const std::vector<std::string> TryLines = {"Try To load from SaveFile", "Try To load from Journal File",
    "Try To load from Backup File", "Try To load from Replaced File"};

// A started manager that may save.
TestDataManager& running(Phone& phone, std::int32_t value, Options options = {})
{
    // Start-up loads first, and only SuccessfullyLoaded() lifts the ban on saving; without it
    // SaveData(version) returns false. Set() comes last and changes memory alone, so a test still
    // has to save before `value` is found on the disk.
    TestDataManager& manager = phone.Start(options);
    manager.SuccessfullyLoaded();
    manager.records.Set(value);
    return manager;
}

// An image of `value` whose first records load and whose last refuses its local version.
Bytes refusedByTheLastRecord(std::int32_t value)
{
    Records records;
    records.Set(value);
    // Set after the value, so that the page built below carries `value` in the records but a local
    // version that the last one turns down. The image itself opens, and the refusal comes only
    // while its records are being loaded.
    records.extra.localVersion = 1;
    return QMModel::SaveImage::Build(records.Page(CurrentVersion), TestKey());
}

// Empty both when the file holds no image that loads and when the loaded records give no single
// value. A comparison such as valueIn(...) == 6 is then simply false and needs no check that the
// file exists.
std::optional<std::int32_t> valueIn(Phone& phone, const std::string& file)
{
    const auto held = phone.FileHolds(file);
    return held ? held->value : std::nullopt;
}

// Looks only at what has already been stored: an image still pending for the late step does not
// show here, so callers run a frame first unless they test that very delay.
std::optional<std::int32_t> valueInPrefs(const Phone& phone)
{
    const auto image = phone.PrefsImage();
    const auto held = image ? Read(*image) : std::nullopt;
    return held ? held->value : std::nullopt;
}

// Listed in the order in which a start tries them. The fallback test builds its chain in the same
// order and does arithmetic on the positions.
enum class Source { Prefs, SaveFile, Journal, LastLoaded, Replaced };

// Puts the bare image in place without a side file, so a damaged file has to be caught by the
// checks on the image itself and not by its digest.
void place(Phone& phone, Source source, const Bytes& image)
{
    switch (source) {
    case Source::Prefs:
        phone.PutInPrefs(image);
        break;
    case Source::SaveFile:
        phone.Files().Write(SaveFile, image);
        break;
    case Source::Journal:
        phone.Files().Write(Journal, image);
        break;
    case Source::LastLoaded:
        phone.Files().Write(LastLoaded, image);
        break;
    case Source::Replaced:
        phone.Files().Write(Replaced, image);
        break;
    }
}

// The data folder's files, whose writing steps fail with `failure` while it is set, as on a full disk or a folder
// that became read-only; reading still works.
class FailingWrites final : public Platform::FileSystem {
public:
    explicit FailingWrites(const std::filesystem::path& folder)
        : m_real(folder)
    {
    }
    // Empty means that writing works. A test sets and clears it while the manager is running, and
    // the text becomes the message of the error thrown, which is how it can be looked for in the
    // log.
    std::string failure;

    bool Exists(const std::string& name) const override { return m_real.Exists(name); }
    std::vector<std::uint8_t> Read(const std::string& name) const override { return m_real.Read(name); }
    void Write(const std::string& name, std::span<const std::uint8_t> bytes) override
    {
        // Throws before the real call, so a failed step leaves the folder exactly as it was: no
        // half-written file and no half-done rename. The other changing methods keep the same
        // order.
        step();
        m_real.Write(name, bytes);
    }
    void Sync(const std::string& name) override
    {
        step();
        m_real.Sync(name);
    }
    void SyncFolder() override
    {
        step();
        m_real.SyncFolder();
    }
    void Delete(const std::string& name) override
    {
        step();
        m_real.Delete(name);
    }
    void Rename(const std::string& from, const std::string& to) override
    {
        step();
        m_real.Rename(from, to);
    }

private:
    void step() const
    {
        if (!failure.empty()) {
            throw Platform::FileError(failure);
        }
    }

    Platform::LocalFileSystem m_real;
};

// Seconds of frames, at the longest frame the engine counts.
void playFor(Phone& phone, double seconds)
{
    // The cast drops a part frame, so the time played can fall short of `seconds` by less than one
    // frame. Callers that aim at a limit keep a margin of ten seconds on either side of it.
    const double frame = Engine::Time::MaxDeltaTime;
    phone.Engine().RunFrames(static_cast<int>(seconds / frame), frame);
}

} // namespace

// With neither preferences nor files, the chain runs to its end and one first play is set up.
// Start-up itself writes nothing: the save file appears only with a save, and the last-loaded copy
// only with a start from the save file.
TEST(DataManager, NothingToLoadTriesEverySourceAndSetsUpAFirstPlay)
{
    Phone phone;
    TestDataManager& manager = phone.Start();

    EXPECT_TRUE(phone.log.ContainsInOrder(TryLines));
    EXPECT_EQ(manager.firstPlays, 1);
    EXPECT_TRUE(manager.isInitialized());
    EXPECT_EQ(TestDataManager::Instance(), &manager);
    EXPECT_FALSE(phone.Files().Exists(SaveFile));
    EXPECT_FALSE(phone.Files().Exists(LastLoaded));
}

TEST(DataManager, WhatASaveWritesLoadsBackFromEachSourceAlone)
{
    struct Case {
        const char* source;
        std::function<void(Phone&)> keepOnly;
    };
    // Deleting the save file and the last-loaded copy is enough to empty the disk. The single save
    // before had no older file to replace, so it left no replaced file, and its journal was
    // already gone.
    const std::vector<Case> cases = {
        {"stored preferences",
            [](Phone& p) {
                p.Files().Delete(SaveFile);
                p.Files().Delete(LastLoaded);
            }},
        {"save file",
            [](Phone& p) {
                p.ClearPrefs();
                p.Files().Delete(LastLoaded);
            }},
        {"journal",
            [](Phone& p) {
                p.ClearPrefs();
                p.Files().Rename(SaveFile, Journal);
                p.Files().Delete(LastLoaded);
            }},
        {"last-loaded copy",
            [](Phone& p) {
                p.ClearPrefs();
                p.Files().Delete(SaveFile);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Phone phone;
        TestDataManager& first = running(phone, 7);
        ASSERT_TRUE(first.SaveData(CurrentVersion));
        // The late step stores the pending image in the preferences; without this frame
        // PrefsImage() would be empty when it is dereferenced below.
        phone.Engine().RunFrames(1);
        // A start from the save file makes the last-loaded copy.
        const Bytes stored = *phone.PrefsImage();
        // With the preferences filled, the next start would load from them and never reach the
        // save file. They are put back afterwards, so that every source a case may keep exists
        // before keepOnly removes the others.
        phone.ClearPrefs();
        phone.Start();
        phone.PutInPrefs(stored);
        ASSERT_TRUE(phone.Files().Exists(LastLoaded));

        c.keepOnly(phone);
        TestDataManager& loaded = phone.Start();
        EXPECT_EQ(loaded.records.Value(), 7);
        EXPECT_EQ(loaded.firstPlays, 0);
    }
}

// Every source in turn is damaged, with the sources before it missing: the next one loads, the "Try" lines run up
// to it and no further, and the files end as the chain leaves them.
TEST(DataManager, ADamagedSourceFallsBackToTheNext)
{
    struct Damage {
        const char* kind;
        std::function<void(Bytes&)> apply;
    };
    // The two entries without a function are handled by name in the loop: "missing" places nothing
    // at all, and "bad checksum" leaves the image whole and spoils only the checksum stored beside
    // it.
    const std::vector<Damage> damages = {
        {"missing", nullptr},
        {"truncated", [](Bytes& b) { b.resize(b.size() - 5); }},
        {"cut before block 2", [](Bytes& b) { b.resize(100); }},
        {"flipped byte", [](Bytes& b) { b[QMModel::SaveImage::Block2Offset + 3] ^= 0x5A; }},
        {"bad block-1 length", [](Bytes& b) { b[0] = 0x11; }},
        {"bad checksum", nullptr},
    };
    const std::vector<Source> chain
        = {Source::Prefs, Source::SaveFile, Source::Journal, Source::LastLoaded, Source::Replaced};
    // The value each source holds when whole: the one that loads tells which did.
    const auto valueOf = [](std::size_t source) { return static_cast<std::int32_t>(source) + 1; };

    // Example: with damaged = 1 the preferences stay empty, the save file holds a broken image of
    // 2, and the journal, last-loaded copy and replaced file hold 3, 4 and 5. The journal is next
    // in line, so the records must show 3.
    for (std::size_t damaged = 0; damaged < chain.size(); ++damaged) {
        for (const Damage& damage : damages) {
            const bool checksumDamage = std::string(damage.kind) == "bad checksum";
            const bool missing = std::string(damage.kind) == "missing";
            // Of the sources in this chain only the preferences carry that checksum, so the case
            // would test nothing for a file.
            if (checksumDamage && chain[damaged] != Source::Prefs) {
                continue;
            }
            SCOPED_TRACE("source " + std::to_string(damaged) + ", " + damage.kind);
            Phone phone;
            Bytes broken = Image(valueOf(damaged));
            if (damage.apply) {
                damage.apply(broken);
            }
            if (!missing) {
                place(phone, chain[damaged], broken);
            }
            if (checksumDamage) {
                // Written after the image was placed, so that this wrong value is the one standing
                // beside it when the manager starts.
                phone.prefs->SetString("SaveDataChecksum", "0123456789abcdef0123456789abcdef");
            }
            for (std::size_t later = damaged + 1; later < chain.size(); ++later) {
                place(phone, chain[later], Image(valueOf(later)));
            }
            // Taken before the start, because loading may move or overwrite these files and the
            // checks below need their earlier bytes.
            const Bytes journalBefore = phone.Files().Exists(Journal) ? phone.Files().Read(Journal) : Bytes{};
            const bool saveFileBefore = phone.Files().Exists(SaveFile);
            const Bytes saveFileBytes = saveFileBefore ? phone.Files().Read(SaveFile) : Bytes{};
            const bool replacedBefore = phone.Files().Exists(Replaced);
            const Bytes replacedBytes = replacedBefore ? phone.Files().Read(Replaced) : Bytes{};

            TestDataManager& manager = phone.Start();

            // May be one past the end: when the last source is the damaged one, nothing is left to
            // load and a first play is expected instead.
            const std::size_t winner = damaged + 1;
            if (winner == chain.size()) {
                EXPECT_EQ(manager.firstPlays, 1);
            } else {
                EXPECT_EQ(manager.firstPlays, 0);
                EXPECT_EQ(manager.records.Value(), valueOf(winner));
            }
            // The preferences have no "Try" line, so the winner's position equals the number of
            // lines expected. With the save file as winner (1) only the first line may appear;
            // with nothing left (5) the count is capped at the four lines there are.
            const std::size_t tries = std::min(winner, TryLines.size());
            EXPECT_TRUE(phone.log.ContainsInOrder({TryLines.begin(), TryLines.begin() + static_cast<long>(tries)}));
            if (tries < TryLines.size()) {
                EXPECT_FALSE(phone.log.Contains(TryLines[tries]));
            }
            if (checksumDamage) {
                // A mismatch is the same on every try.
                EXPECT_TRUE(phone.log.Contains("The stored SaveData failed its checksum"));
                EXPECT_FALSE(phone.log.Contains("Try 1 to load the stored SaveData failed"));
            } else if (chain[damaged] == Source::Prefs && !missing) {
                // An image that passes its checksum but does not open is tried again, so the log
                // has to reach a third failed try before the chain moves on to the save file.
                EXPECT_TRUE(phone.log.Contains("Try 3 to load the stored SaveData failed"));
            }

            // The cap sends the run in which nothing loads to the Replaced case, whose
            // expectations allow for it by comparing winner with the chain's size.
            switch (chain[std::min(winner, chain.size() - 1)]) {
            case Source::SaveFile:
                // The last-loaded copy was placed with 4 and the save file with 2, so equal bytes
                // prove that the start overwrote the old copy with the file it loaded.
                EXPECT_EQ(phone.Files().Read(LastLoaded), phone.Files().Read(SaveFile));
                break;
            case Source::Journal:
                // The journal is moved into the save file's place, not copied. A broken save file
                // standing there goes to the replaced slot and pushes out the image of 5 placed in
                // it; if the save file was missing, the replaced file just stays.
                EXPECT_FALSE(phone.Files().Exists(Journal));
                EXPECT_EQ(phone.Files().Read(SaveFile), journalBefore);
                EXPECT_EQ(phone.Files().Exists(Replaced), saveFileBefore || replacedBefore);
                if (saveFileBefore) {
                    EXPECT_EQ(phone.Files().Read(Replaced), saveFileBytes);
                }
                break;
            case Source::LastLoaded:
            case Source::Replaced:
                // Nothing is moved or copied when one of the last two loads, or when nothing does but for keeping
                // a damaged file aside.
                EXPECT_EQ(phone.Files().Exists(SaveFile), saveFileBefore);
                // A replaced file that loads, or is not needed, keeps its name and its bytes. Only
                // when it was the last hope and failed is its name free again, since it was moved
                // aside.
                EXPECT_EQ(phone.Files().Exists(Replaced), replacedBefore && winner < chain.size());
                if (replacedBefore && winner < chain.size()) {
                    EXPECT_EQ(phone.Files().Read(Replaced), replacedBytes);
                }
                break;
            // Not reached: winner is at least 1, which is the save file. It is here so that the
            // switch covers every Source.
            case Source::Prefs:
                break;
            }
            if (winner == chain.size() && !missing) {
                EXPECT_TRUE(phone.log.Contains("No save file loaded although there are some"));
                // In this run the broken replaced file is the only file on the disk, so it gets
                // the first free number, and its bytes must survive the move unchanged.
                EXPECT_EQ(phone.Files().Read(Replaced + ".damaged.1"), broken);
            }
        }
    }
}

// SuccessfullyLoaded() must not make up for models that failed to load: the manager stays
// uninitialized, sets up no first play, and a minute of task time brings no periodic save that
// could write an incomplete state.
TEST(DataManager, AFailedModelLoadStopsTheStartUp)
{
    Phone phone;
    TestDataManager& manager = phone.Start({.periodical = true, .modelsLoad = false});
    manager.SuccessfullyLoaded();

    EXPECT_FALSE(manager.isInitialized());
    EXPECT_EQ(manager.firstPlays, 0);
    phone.RunTasks(60);
    EXPECT_FALSE(phone.Files().Exists(SaveFile));
}

TEST(DataManager, ASecondManagerDestroysItselfAndTheFirstStays)
{
    Phone phone;
    TestDataManager& first = phone.Start();
    // The second manager gets its own task manager and is added straight to the scene, which
    // leaves the phone's first manager running beside it on the same folder.
    QMModel::TaskManager tasks(phone.Engine().Clock());
    auto& second = Engine::SceneManager::GetActiveScene()
                       .CreateObject("DataManager 2")
                       .AddComponent<TestDataManager>(
                           std::make_unique<Platform::LocalFileSystem>(phone.dir.Path()), tasks, Options{});

    EXPECT_TRUE(phone.log.Contains("[Critical] Can not instantiate multiple DataManager"));
    // Read before the next frame, while the destroyed object can still be reached. The frame that
    // follows lets the scene finish with it, and its going must not clear the Instance() that
    // belongs to the first manager.
    EXPECT_TRUE(second.Owner().IsDestroyed());
    EXPECT_FALSE(second.isInitialized());
    EXPECT_EQ(TestDataManager::Instance(), &first);
    phone.Engine().RunFrames(1);
    EXPECT_EQ(TestDataManager::Instance(), &first);
}

// Each case leaves a manager that must not write on SaveData(); a direct SaveData(version) writes only in the
// background.
TEST(DataManager, SavingIsRefusedWhereTheStateMustNotBeWritten)
{
    struct Case {
        const char* when;
        std::function<void(Phone&, TestDataManager&)> arrange;
        bool directSaveWrites;
    };
    const std::vector<Case> cases = {
        {"before SuccessfullyLoaded", [](Phone&, TestDataManager&) {}, false},
        {"during a cloud load",
            [](Phone&, TestDataManager& m) {
                m.SuccessfullyLoaded();
                m.IsApplyingCloudLoad(true);
            },
            false},
        {"in the background",
            [](Phone& p, TestDataManager& m) {
                m.SuccessfullyLoaded();
                p.Engine().Loop().NotifyPause(true);
            },
            true},
        {"after the one save that follows Terminate",
            [](Phone& p, TestDataManager& m) {
                m.SuccessfullyLoaded();
                m.records.Set(5);
                m.Terminate();
                ASSERT_EQ(valueIn(p, SaveFile), 5);
            },
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        Phone phone;
        TestDataManager& manager = phone.Start();
        c.arrange(phone, manager);
        // Lets the late step store whatever the arranging steps left pending. Otherwise that store
        // would come after prefsBefore was taken and look like a write by the refused save.
        phone.Engine().RunFrames(1);
        const bool hadFile = phone.Files().Exists(SaveFile);
        const Bytes before = hadFile ? phone.Files().Read(SaveFile) : Bytes{};
        const auto prefsBefore = phone.PrefsImage();

        manager.records.Set(6);
        manager.SaveData();
        phone.Engine().RunFrames(1);
        EXPECT_EQ(phone.Files().Exists(SaveFile), hadFile);
        if (hadFile) {
            EXPECT_EQ(phone.Files().Read(SaveFile), before);
        }
        EXPECT_FALSE(phone.Files().Exists(Journal));
        EXPECT_EQ(phone.PrefsImage(), prefsBefore);

        // The two forms differ here: SaveData() is refused in the background, whereas
        // SaveData(version) still writes there, as the save made on a pause has to. In the other
        // cases both are refused and the file must not show 6.
        EXPECT_EQ(manager.SaveData(CurrentVersion), c.directSaveWrites);
        EXPECT_EQ(valueIn(phone, SaveFile) == 6, c.directSaveWrites);
    }
}

TEST(DataManager, ABlock1ThatDoesNotFitIsRefusedWithoutTouchingAFile)
{
    Phone phone;
    TestDataManager& manager = running(phone, 3);
    ASSERT_TRUE(manager.SaveData(CurrentVersion));
    phone.Engine().RunFrames(1);
    const Bytes before = phone.Files().Read(SaveFile);

    // Makes the primary record far larger than block 1 can take. The refusal has to come before
    // the first file step, which the missing journal and replaced file show: a save that had got
    // as far as its renames would have left the old file as the replaced one.
    manager.records.primary.pad.assign(5000, 'p');
    EXPECT_FALSE(manager.SaveData(CurrentVersion));
    phone.Engine().RunFrames(1);

    EXPECT_EQ(phone.Files().Read(SaveFile), before);
    EXPECT_FALSE(phone.Files().Exists(Journal));
    EXPECT_FALSE(phone.Files().Exists(Replaced));
    // Still 3 after a frame, so the refused save left no pending image for the late step either.
    EXPECT_EQ(valueInPrefs(phone), 3);
}

TEST(DataManager, APeriodicSaveRunsOnTheTaskThreadAndSkipsItsTurnsInTheBackground)
{
    Phone phone;
    // A shorter interval is raised to 10 s.
    TestDataManager& manager = running(phone, 1, {.periodical = true, .interval = 3});
    EXPECT_TRUE(manager.isInitialized());
    EXPECT_EQ(manager.SaveInterval, 10);

    // The two calls close in on the raised interval: with the requested 3 s the file would exist
    // long before 9.9 s, and with 10 s it appears exactly as the last tenth is played.
    phone.RunTasks(9.9);
    EXPECT_FALSE(phone.Files().Exists(SaveFile));
    phone.RunTasks(0.1);
    EXPECT_EQ(valueIn(phone, SaveFile), 1);
    EXPECT_FALSE(phone.PrefsImage()) << "the task thread leaves the preferences to the next late step";
    phone.Engine().RunFrames(1);
    EXPECT_EQ(valueInPrefs(phone), 1);

    // The pause saves and stores at once.
    manager.records.Set(2);
    phone.Engine().Loop().NotifyPause(true);
    EXPECT_EQ(valueIn(phone, SaveFile), 2);
    EXPECT_EQ(valueInPrefs(phone), 2);

    manager.records.Set(3);
    // Two whole intervals pass without a write, so the file keeps the 2 from the pause. The task
    // itself lives on: after the resume it needs only one more interval to save 3, with no new
    // start.
    phone.RunTasks(10);
    phone.RunTasks(10);
    EXPECT_EQ(valueIn(phone, SaveFile), 2);

    phone.Engine().Loop().NotifyPause(false);
    phone.RunTasks(10);
    EXPECT_EQ(valueIn(phone, SaveFile), 3);
}

TEST(DataManager, AfterAPauseAndAKillTheNextStartLoadsThePauseState)
{
    Phone phone;
    TestDataManager& manager = running(phone, 8);
    phone.Engine().Loop().NotifyPause(true);
    // Leaves the preferences as the only place that can hold 8. No frame has run since the pause,
    // so the value must have been stored within the pause itself and not by a later late step.
    phone.Files().Delete(SaveFile);

    EXPECT_EQ(phone.Start().records.Value(), 8);
    EXPECT_TRUE(phone.log.Contains("SaveData loaded from the stored preferences"));
    (void)manager;
}

// Quit() only asks for the end; the frame after it makes the one save, stores it in the
// preferences without waiting for another late step, and then stops the loop. The log order shows
// that the save comes before the engine's own quit line.
TEST(DataManager, QuitSavesAndStoresOnceThenTheEngineEndsItsLoop)
{
    Phone phone;
    TestDataManager& manager = running(phone, 4);

    Engine::Application::Quit();
    phone.Engine().RunFrames(1);

    EXPECT_EQ(manager.beforeExits, 1);
    EXPECT_TRUE(phone.log.ContainsInOrder({"SaveData During Terminate", "Application quit after"}));
    EXPECT_EQ(valueIn(phone, SaveFile), 4);
    EXPECT_EQ(valueInPrefs(phone), 4);
    // Not through the device, which would end the process before the loop's end.
    EXPECT_EQ(phone.quits, 0);
    EXPECT_TRUE(Engine::Application::IsQuitting());
    EXPECT_FALSE(phone.Engine().Loop().IsRunning());
}

TEST(DataManager, LateStepPulsesTheListenersInOrderThenStoresAPendingImage)
{
    struct Listener final : QMModel::QMHeartBeatListner {
        std::vector<std::pair<int, float>>& pulses;
        int id;
        Listener(std::vector<std::pair<int, float>>& p, int i)
            : pulses(p)
            , id(i)
        {
        }
        void Pulse(float delta) override { pulses.emplace_back(id, delta); }
    };
    Phone phone;
    std::vector<std::pair<int, float>> pulses;
    Listener land(pulses, 1);
    Listener buff(pulses, 2);
    TestDataManager& manager = running(phone, 9);
    manager.listeners = {&land, &buff};

    phone.Engine().RunFrames(1);
    // Narrowed to float just as the listeners receive it, so that the pulses can be compared
    // exactly.
    const float frame = static_cast<float>(TestSupport::EngineHarness::FrameTime);
    EXPECT_EQ(pulses, (std::vector<std::pair<int, float>>{{1, frame}, {2, frame}}));
    // Nothing was saved yet, so a late step with no pending image must leave the preferences
    // untouched and not store an empty entry.
    EXPECT_FALSE(phone.prefs->HasKey("SaveData"));

    ASSERT_TRUE(manager.SaveData(CurrentVersion));
    // The save has written its file but only leaves the image pending; the next frame's late step
    // stores it together with its checksum.
    EXPECT_FALSE(phone.prefs->HasKey("SaveData"));
    phone.Engine().RunFrames(1);
    EXPECT_EQ(valueInPrefs(phone), 9);
    EXPECT_EQ(phone.prefs->GetString("SaveDataChecksum"), QMModel::Util::MD5(phone.prefs->GetString("SaveData")));
}

// ResetGame reloads through the chain; a migration saves inside the load while it holds the re-entrant lock.
TEST(DataManager, AnOlderImageMigratesAndIsSavedOnceSavingIsAllowed)
{
    Phone phone;
    phone.Files().Write(SaveFile, Image(12, 2));
    TestDataManager& manager = phone.Start();

    EXPECT_EQ(manager.records.Value(), 12);
    // The pair gives the version migrated from and the one migrated to. Migration changes the
    // records in memory, while the file keeps version 2 until saving is allowed.
    EXPECT_EQ(manager.migrations, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 3}}));
    EXPECT_EQ(phone.FileHolds(SaveFile)->version, 2) << "saving is refused at start-up";
    EXPECT_FALSE(phone.Files().Exists(Journal));

    manager.SuccessfullyLoaded();
    // Never saved, so the reload has to bring back 12. Seeing 13 afterwards would mean that the
    // reset had saved memory before loading.
    manager.records.Set(13);
    manager.ResetGame();
    EXPECT_EQ(manager.records.Value(), 12);
    EXPECT_EQ(manager.migrations.size(), 2u);
    EXPECT_EQ(phone.FileHolds(SaveFile)->version, 3);
    EXPECT_EQ(phone.FileHolds(SaveFile)->value, 12);
    // The last-loaded copy is of version 3 too, so it was taken after the save made by the
    // migration and not from the old bytes the load began with.
    EXPECT_EQ(phone.FileHolds(LastLoaded)->version, 3);
}

TEST(DataManager, ResetGameLoadsTheSavedStateAgainAndSavesIt)
{
    Phone phone;
    TestDataManager& manager = running(phone, 20);
    ASSERT_TRUE(manager.SaveData(CurrentVersion));
    manager.records.Set(21);
    // Makes the reset load from the save file. The 21 set just before exists only in memory and
    // must be lost.
    phone.ClearPrefs();

    manager.ResetGame();
    EXPECT_EQ(manager.records.Value(), 20);
    EXPECT_EQ(valueIn(phone, SaveFile), 20);
    // A value of 20 in the file would also be there without a second save. The replaced file is
    // the proof: the first save had nothing to replace, so only the reset's own save can have made
    // it.
    EXPECT_TRUE(phone.Files().Exists(Replaced));
}

// A periodic save already queued when the manager goes must neither save nor touch the deleted object.
TEST(DataManager, DestroyDataManagerSetsUpAFirstPlayAndEndsThePeriodicSave)
{
    Phone phone;
    TestDataManager& manager = running(phone, 30, {.periodical = true});
    phone.RunTasks(10, 1);
    manager.DestroyDataManager();
    // Two, because the start without any save already set up one. The manager is still readable
    // here; after the next frame the test no longer touches it.
    EXPECT_EQ(manager.firstPlays, 2);
    EXPECT_EQ(TestDataManager::Instance(), nullptr);
    phone.Engine().RunFrames(1);

    phone.RunTasks(10);
    EXPECT_FALSE(phone.Files().Exists(SaveFile));
}

TEST(DataManager, WithoutInjectedFilesItSavesInTheDataFolder)
{
    Phone phone;
    const std::filesystem::path previous = Platform::AppPaths::DataDir();
    // The data folder is state of the whole process, so it is put back at the end. The checks up
    // to there are EXPECTs, since an ASSERT that failed would return early and leave the changed
    // folder to the tests that follow.
    Platform::AppPaths::SetDataDir(phone.dir / "data");
    {
        // The scope ends the engine and its manager before the folder is switched back and the
        // file is read, so the manager works on the test's folder during its whole life.
        TestSupport::EngineHarness engine;
        auto& manager = Engine::SceneManager::GetActiveScene()
                            .CreateObject("DataManager")
                            .AddComponent<TestDataManager>(Options{});
        manager.SuccessfullyLoaded();
        manager.records.Set(40);
        EXPECT_TRUE(manager.SaveData(CurrentVersion));
    }
    Platform::AppPaths::SetDataDir(previous);
    EXPECT_EQ(Read(Platform::LocalFileSystem(phone.dir / "data").Read(SaveFile))->value, 40);
}

TEST(DataManager, GetSavedDataGivesTheStoredCopyElseTheSaveFile)
{
    Phone phone;
    TestDataManager& manager = phone.Start();
    EXPECT_EQ(manager.GetSavedData(), std::nullopt);
    EXPECT_TRUE(phone.log.ContainsInOrder({"Failed To Load SavedData", "qmfwsvf.dat"}));

    phone.Files().Write(SaveFile, Image(1));
    // Comparing with a newly built Image(1) works because equal values build equal bytes. Once the
    // preferences hold 2, the same call must prefer them although the file still holds 1.
    EXPECT_EQ(manager.GetSavedData(), Image(1));
    phone.PutInPrefs(Image(2));
    EXPECT_EQ(manager.GetSavedData(), Image(2));
}

TEST(DataManager, WithoutACloudClientCloudSaveAndCloudLoadDoNothing)
{
    Phone phone;
    TestDataManager& manager = running(phone, 1);
    manager.CloudSave(true);
    manager.CloudLoad();

    EXPECT_TRUE(phone.popups.toasts.empty());
    // A mark left set by a load that never starts would make every later save be refused, which
    // the last check rules out.
    EXPECT_FALSE(manager.IsApplyingCloudLoad());
    EXPECT_TRUE(manager.SaveData(CurrentVersion));
}

TEST(DataManager, ADownloadWithoutAUsableImageShowsItsToastAndSavingGoesOn)
{
    struct Case {
        CloudSaveResult result;
        std::optional<Bytes> data;
        std::vector<std::string> toasts;
    };
    // Success without any data stays silent, whereas success with empty data counts as an image
    // that cannot be loaded and shows the toast.
    const std::vector<Case> cases = {
        {CloudSaveResult::LessPlayTime, std::nullopt, {"CloudCanNotGoBack"}},
        {CloudSaveResult::NotCompatible, std::nullopt, {"CloudNoCompatibleSave"}},
        {CloudSaveResult::LoadFailed, std::nullopt, {"CloudCanNotLoad"}},
        {CloudSaveResult::StillWorking, std::nullopt, {"CloudStillWorking"}},
        {CloudSaveResult::LoadSuccess, std::nullopt, {}},
        {CloudSaveResult::LoadSuccess, Bytes{}, {"CloudCanNotLoad"}},
        // Bytes this game cannot open must not replace the local save.
        {CloudSaveResult::LoadSuccess, Bytes(5000, 0x33), {"CloudCanNotLoad"}},
        // An image that opens but whose last record refuses it must leave the records as they were.
        {CloudSaveResult::LoadSuccess, refusedByTheLastRecord(77), {"CloudCanNotLoad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.result)) + (c.data ? " with data" : ""));
        Phone phone;
        TestDataManager& manager = running(phone, 1);
        ASSERT_TRUE(manager.SaveData(CurrentVersion));
        // Puts the manager in the state of a running download, in which saving is refused. Each of
        // these answers must clear the mark again, or the save of 2 at the end would fail.
        manager.IsApplyingCloudLoad(true);

        manager.LoadResult(c.result, c.data);
        EXPECT_EQ(phone.popups.toasts, c.toasts);
        EXPECT_FALSE(manager.IsApplyingCloudLoad());
        EXPECT_TRUE(phone.popups.questions.empty());
        EXPECT_EQ(valueIn(phone, SaveFile), 1);
        // For the image of 77 this shows that nothing of a refused download stays: had the records
        // that accept it kept their new value, the result would not be 1.
        EXPECT_EQ(manager.records.Value(), 1);
        manager.records.Set(2);
        EXPECT_TRUE(manager.SaveData(CurrentVersion));
        EXPECT_EQ(valueIn(phone, SaveFile), 2);
    }
}

TEST(DataManager, ADownloadedImageReplacesTheLocalSaveAndEveryAnswerEndsTheApplication)
{
    Phone phone;
    TestDataManager& manager = running(phone, 1);
    ASSERT_TRUE(manager.SaveData(CurrentVersion));
    const Bytes local = phone.Files().Read(SaveFile);
    const Bytes downloaded = Image(50);
    // An answer of StillWorking to a second request clears the mark while the first download is on its way.
    manager.IsApplyingCloudLoad(false);

    manager.LoadResult(CloudSaveResult::LoadSuccess, downloaded);
    EXPECT_TRUE(phone.popups.toasts.empty());
    EXPECT_EQ(phone.Files().Read(SaveFile), downloaded);
    EXPECT_EQ(phone.Files().Read(Replaced), local);
    EXPECT_FALSE(phone.Files().Exists(Journal));
    // No frame has run since the answer, so the download is stored in the preferences at once.
    // Otherwise a start after a sudden end would load the old local image from there, as the
    // preferences come before the save file.
    EXPECT_EQ(phone.PrefsImage(), downloaded);
    EXPECT_TRUE(phone.log.ContainsInOrder(
        {"Save Cloud SaveData. Bytes(" + std::to_string(downloaded.size()) + ")...", "Saving Cloud SaveData Done"}));

    // Nothing in memory overwrites the download before the application ends.
    EXPECT_TRUE(manager.IsApplyingCloudLoad());
    EXPECT_FALSE(manager.SaveData(CurrentVersion));
    phone.Engine().Loop().NotifyPause(true);
    phone.Engine().RunFrames(1);
    EXPECT_EQ(phone.Files().Read(SaveFile), downloaded);
    EXPECT_EQ(phone.PrefsImage(), downloaded);

    EXPECT_EQ(phone.popups.questions, std::vector<std::string>{"CloudLoadCompleted"});
    // Yes and no both lead to a quit through the device, because the running game still holds the
    // old records. The test's device only counts the calls, which is why both answers can be given
    // in a row.
    phone.popups.yes();
    EXPECT_EQ(phone.quits, 1);
    phone.popups.no();
    EXPECT_EQ(phone.quits, 2);
    EXPECT_EQ(phone.Start().records.Value(), 50);
}

TEST(DataManager, AnUploadAnswerShowsItsToastUnlessTheTowerScreenShows)
{
    const std::vector<std::pair<CloudSaveResult, std::vector<std::string>>> cases = {
        {CloudSaveResult::SaveSuccess, {"CloudSaveCompleted"}},
        {CloudSaveResult::SaveFailed, {"CloudSaveFailed"}},
        {CloudSaveResult::SaveIsNotElder, {"CloudSaveIsNotElder"}},
        {CloudSaveResult::StillWorking, {"CloudStillWorking"}},
        {CloudSaveResult::LoadFailed, {}},
    };
    Phone phone;
    TestDataManager& manager = phone.Start();
    for (const auto& [result, toasts] : cases) {
        SCOPED_TRACE(static_cast<int>(result));
        phone.popups.toasts.clear();
        phone.tower.showing = false;
        manager.SaveResult(result);
        EXPECT_EQ(phone.popups.toasts, toasts);
        phone.tower.showing = true;
        manager.SaveResult(result);
        // The list is not cleared between the two calls, so it must be unchanged: the same answer
        // adds no second toast while the tower screen shows. An answer meant for loading shows
        // none in either state.
        EXPECT_EQ(phone.popups.toasts, toasts);
    }
}

// The cipher takes a flipped byte inside block 1 for other text; the side file catches it and the chain goes on,
// while the same file without a side file (an older save) still loads as it did.
TEST(DataManager, AFileThatDoesNotMatchItsSideFileFailsAndOneWithoutASideFileLoads)
{
    Phone phone;
    // The padding gives block 1 enough text for the flip below to hit. The two saves leave 6 in
    // the save file and 5 in the replaced file, and no last-loaded copy exists, as this first
    // start found nothing to load.
    TestDataManager& manager = running(phone, 5, {.primaryPad = 200});
    ASSERT_TRUE(manager.SaveData(CurrentVersion));
    manager.records.Set(6);
    ASSERT_TRUE(manager.SaveData(CurrentVersion));
    for (const std::string& name : {SaveFile, Replaced}) {
        const Bytes side = phone.Files().Read(SaveFiles::DigestFileName(name));
        EXPECT_EQ(std::string(side.begin(), side.end()), SaveFiles::Digest(phone.Files().Read(name))) << name;
    }
    phone.ClearPrefs();
    Bytes flipped = phone.Files().Read(SaveFile);
    flipped[4 + 100] ^= 0x01;
    phone.Files().Write(SaveFile, flipped);

    // With the preferences cleared and the save file refused, the journal and the last-loaded copy
    // are missing, so the chain ends at the replaced file with its 5.
    EXPECT_EQ(phone.Start({.primaryPad = 200}).records.Value(), 5);
    EXPECT_TRUE(phone.log.Contains("qmfwsvf.dat did not load: qmfwsvf.dat does not match its digest"));

    // The same flipped bytes again, this time without the side file: now nothing contradicts them,
    // the save file wins with 6, and the changed padding is the only trace of the flip.
    phone.Files().Write(SaveFile, flipped);
    phone.Files().Delete(SaveFiles::DigestFileName(SaveFile));
    TestDataManager& unchecked = phone.Start({.primaryPad = 200});
    EXPECT_EQ(unchecked.records.Value(), 6);
    EXPECT_NE(unchecked.records.primary.pad, std::string(200, 'p')) << "the flip loaded as other text";
}

// When no source loads although save files are there, each is kept aside under the next free number before the
// new game's first save, which then replaces none of them.
TEST(DataManager, WhenNothingLoadsTheFailedFilesAreKeptAsideAndTheLogSaysSo)
{
    Phone phone;
    const Bytes junk(5000, 0x33);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        for (const std::string& name : {SaveFile, Journal, LastLoaded, Replaced}) {
            phone.Files().Write(name, junk);
        }
        // Gives the save file a side file that does not match, to check further down that a side
        // file moves aside along with its file under the same number.
        phone.Files().Write(SaveFiles::DigestFileName(SaveFile), Platform::Crypto::AsBytes("not this image"));

        TestDataManager& manager = running(phone, 70 + run);
        EXPECT_EQ(manager.firstPlays, 1);
        EXPECT_TRUE(phone.log.Contains("No save file loaded although there are some (qmfwsvf.dat, "
                                       "qmfwsvf.dat.journal, qmfwsvf.dat.last, qmfwsvf.dat_bak); a new game starts"));
        ASSERT_TRUE(manager.SaveData(CurrentVersion));

        // The first run takes number 1 for all four files. Those copies are still there in the
        // second run, which therefore has to use 2 and must not overwrite them.
        const std::string aside = ".damaged." + std::to_string(run);
        for (const std::string& name : {SaveFile, Journal, LastLoaded, Replaced}) {
            EXPECT_EQ(phone.Files().Read(name + aside), junk) << name;
        }
        EXPECT_TRUE(phone.Files().Exists(SaveFiles::DigestFileName(SaveFile + aside)));
        EXPECT_EQ(valueIn(phone, SaveFile), 70 + run);
        // Moving the failed files aside emptied the save file's place, so the new game's first
        // save had nothing to push into the replaced slot.
        EXPECT_FALSE(phone.Files().Exists(Replaced));
        // Removes the new game's save from disk and preferences, so that the second run again
        // starts with nothing that loads.
        phone.Files().Delete(SaveFile);
        phone.ClearPrefs();
    }
}

// Saves that cannot be written are told to the player at once and again every five minutes while they fail, a
// save that goes through ends it, the last good save stays in place, and a quit whose save failed ends the run as
// a failure.
TEST(DataManager, SavesThatFailAreToldToThePlayerAndAFailedQuitSaveFailsTheRun)
{
    for (const std::string failure : {"No space left on device", "Read-only file system"}) {
        SCOPED_TRACE(failure);
        Phone phone;
        auto owned = std::make_unique<FailingWrites>(phone.dir.Path());
        // Start() takes ownership of the file system, so this reference is kept to switch the
        // failure on and off later. It stays valid as long as the manager that owns the files
        // does.
        FailingWrites& files = *owned;
        TestDataManager& manager = phone.Start(std::move(owned));
        manager.SuccessfullyLoaded();
        manager.records.Set(1);
        ASSERT_TRUE(manager.SaveData(CurrentVersion));

        files.failure = failure;
        manager.records.Set(2);
        EXPECT_FALSE(manager.SaveData(CurrentVersion));
        // The failed save itself shows nothing; the toast comes with the next frame.
        phone.Engine().RunFrames(1);
        EXPECT_EQ(phone.popups.toasts, std::vector<std::string>{"SaveFailed"});
        EXPECT_TRUE(phone.log.Contains(failure));
        // Played as 290 s and then 20 s, the time crosses the 300 s limit only in the second part.
        // The save that fails in between must neither show a toast of its own nor start the wait
        // afresh.
        playFor(phone, QMModel::SaveFailureNotice::RepeatSeconds - 10);
        EXPECT_FALSE(manager.SaveData(CurrentVersion));
        EXPECT_EQ(phone.popups.toasts.size(), 1u) << "not again before five minutes";
        playFor(phone, 20);
        EXPECT_EQ(phone.popups.toasts, (std::vector<std::string>{"SaveFailed", "SaveFailed"}));
        EXPECT_EQ(valueIn(phone, SaveFile), 1);

        files.failure.clear();
        // The records still hold 2, so this save brings the file from 1 to 2 and ends the run of
        // failures. The long wait after it would bring another toast if the notice were still
        // counting.
        ASSERT_TRUE(manager.SaveData(CurrentVersion));
        playFor(phone, QMModel::SaveFailureNotice::RepeatSeconds + 10);
        EXPECT_EQ(phone.popups.toasts.size(), 2u) << "saving works again";
        files.failure = failure;
        EXPECT_FALSE(manager.SaveData(CurrentVersion));
        phone.Engine().RunFrames(1);
        EXPECT_EQ(phone.popups.toasts.size(), 3u) << "a new run of failures is told at once";

        Engine::Application::Quit();
        phone.Engine().RunFrames(1);
        EXPECT_TRUE(phone.log.ContainsInOrder({"SaveData During Terminate", "could not be saved as it quit"}));
        EXPECT_TRUE(Engine::Application::HasFailed());
        // The save made by the quit failed as well, and the file still holds the 2 from the last
        // save that went through.
        EXPECT_EQ(valueIn(phone, SaveFile), 2);
    }
}
