#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/WeakRef.h"
#include "framework/link/IFrameworkTowerLink.h"
#include "framework/link/IPopupLink.h"
#include "framework/model/CloudSaveManager.h"
#include "framework/model/IDataManagerBase.h"
#include "framework/model/MemoryStream.h"
#include "framework/model/Page.h"
#include "framework/model/QMHeartBeatListner.h"
#include "framework/model/QMUtil.h"
#include "framework/model/SaveFailureNotice.h"
#include "framework/model/SaveFiles.h"
#include "framework/model/SaveImage.h"
#include "framework/model/StoredSaveData.h"
#include "framework/model/TaskManager.h"
#include "framework/model/Util.h"
#include "platform/config/AppPaths.h"
#include "platform/crypto/Crypto.h"
#include "platform/files/LocalFileSystem.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"

namespace QMModel {

// The save manager: a scene component that exists once, survives scene loads and keeps the game's saved records
// on the device without knowing what they hold. The game's save manager T names the records (getFileFormat), the
// version, the key's pass phrase and salt, and what runs around loading.
//
// A save builds one encrypted image (SaveImage), writes it through the journal into the save file (SaveFiles) and
// leaves it pending for the stored preferences (StoredSaveData), which the next late step, a pause or the quit
// stores. At start-up the state comes from the first source that loads: the stored preferences, the save file, the
// journal, the last-loaded copy, the replaced file; when none does, the files that failed are kept aside. Saving
// stays refused until SuccessfullyLoaded, while a cloud load is applied and after the one save that follows
// Terminate; SaveData() also writes nothing while the application is paused.
//
// Threads: the main thread runs everything but the periodic save, which runs on the task thread. The save lock is
// re-entrant (a load may save through the migration) and is held for every save, load, cloud-image build,
// cloud-load write and GetSavedData; record locks are only ever taken inside it.
template <class T> class DataManagerBase : public IDataManagerBase {
public:
    using Page = QMModel::Page;

    // Settings of the scene object, read when it wakes. Whether to register the periodic save on the task thread:
    bool PeriodicalSave = false;
    // Seconds between periodic saves; raised to 10 when smaller.
    float SaveInterval = MinSaveInterval;

    // The save manager once it woke; none before and once it was destroyed.
    static T* Instance() { return s_instance.Get(); }

    // Unless the application is in the background: SaveData(Version()).
    void SaveData()
    {
        if (!m_bIsInBackground) {
            SaveData(Version());
        }
    }

    // The local save: false when refused, when the image cannot be built or when the files could not take it.
    bool SaveData(std::int32_t version)
    {
        if (!m_bIsSuccessfullyLoad || !m_bIsInitializedPhase1) {
            return false;
        }
        const Guard guard(m_lock->mutex);
        if (m_bIsTerminating) {
            if (m_bLastSaveOccured) {
                return false;
            }
            m_bLastSaveOccured = true;
        }
        if (m_bIsApplyingCloudLoad) {
            return false;
        }
        MemoryStream image;
        try {
            SaveData(image, version);
        } catch (const std::exception& e) {
            // A state the records cannot save yet (the town is being made again after a restart) is not a save
            // that failed: the files still hold that state.
            Platform::Log::Warning(std::string("The save image could not be built: ") + e.what());
            return false;
        }
        try {
            m_files->WriteJournal(image.Bytes());
            m_files->PutJournalInPlace();
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("The save could not be written: ") + e.what());
            m_saveFailures.Saved(false);
            return false;
        }
        m_saveFailures.Saved(true);
        return true;
    }

    // The town is whole: saving is allowed from now on, and the periodic cloud upload starts.
    void SuccessfullyLoaded()
    {
        m_bIsSuccessfullyLoad = true;
        if (CloudSaveManager* cloud = CloudSaveManager::Instance()) {
            cloud->SavePeriodicaly([self = Engine::WeakRef<DataManagerBase>(this)] {
                if (DataManagerBase* manager = self.Get()) {
                    manager->CloudSave(false);
                }
            });
        }
    }

    bool isInitialized() override { return m_bIsInitializedPhase1 && m_bIsInitializedPhase2; }

    // Uploads the current state; the player hears of the outcome through toasts.
    void CloudSave(bool force)
    {
        // While a download is applied the state in memory is about to be replaced; it must not reach the
        // preferences or the cloud.
        if (!CloudSaveManager::CanUseCloud() || m_bIsCloudSaving || m_bIsApplyingCloudLoad) {
            return;
        }
        std::optional<MemoryStream> image;
        for (int attempt = 0; attempt < CloudBuildTries && !image; ++attempt) {
            try {
                const Guard guard(m_lock->mutex);
                MemoryStream built;
                SaveData(built, Version());
                image = std::move(built);
            } catch (const std::exception& e) {
                Platform::Log::Warning(std::string("The cloud save image could not be built: ") + e.what());
            }
        }
        if (!image) {
            toast("CloudSaveFailed");
            return;
        }
        m_bIsCloudSaving = true;
        const auto onResult = [self = Engine::WeakRef<DataManagerBase>(this)](CloudSaveResult result) {
            if (DataManagerBase* manager = self.Get()) {
                manager->SaveResult(result);
            }
        };
        // Only an accepted request is in flight; a refused one must not block the next cloud save.
        if (CloudSaveManager::SaveRequest(image->Bytes(), force, onResult)) {
            toast("CloudSaveStart");
        } else {
            m_bIsCloudSaving = false;
        }
    }

    // Downloads a cloud save; LoadResult applies it and ends the application.
    void CloudLoad()
    {
        if (!CloudSaveManager::CanUseCloud()) {
            return;
        }
        m_bIsApplyingCloudLoad = true;
        const auto onResult = [self = Engine::WeakRef<DataManagerBase>(this)](
                                  CloudSaveResult result, std::optional<std::vector<std::uint8_t>> data) {
            if (DataManagerBase* manager = self.Get()) {
                manager->LoadResult(result, std::move(data));
            }
        };
        if (CloudSaveManager::LoadRequest(onResult)) {
            toast("CloudLoading");
        } else {
            // Not in flight: local saves go on.
            m_bIsApplyingCloudLoad = false;
        }
    }

    // The current save image for a report: the stored-preference copy, else the save file; none on an error.
    std::optional<std::vector<std::uint8_t>> GetSavedData()
    {
        const Guard guard(m_lock->mutex);
        try {
            const Platform::Preferences& preferences = Platform::Preferences::Instance();
            if (preferences.HasKey(StoredSaveData::DataKey)) {
                return Platform::Crypto::Base64Decode(preferences.GetString(StoredSaveData::DataKey));
            }
            return m_files->Read(SaveFiles::SaveFileName);
        } catch (const std::exception& e) {
            Platform::Log::Error("Failed To Load SavedData");
            Platform::Log::Error(e.what());
            return std::nullopt;
        }
    }

    bool IsApplyingCloudLoad() const { return m_bIsApplyingCloudLoad; }
    void IsApplyingCloudLoad(bool applying) { m_bIsApplyingCloudLoad = applying; }

    // Reloads the state through the fall-back chain and saves it.
    void ResetGame() override
    {
        LoadData();
        SaveData();
    }

    // Saves once more; every later local save is refused.
    void Terminate()
    {
        if (!m_bIsInitializedPhase1) {
            return;
        }
        m_bIsTerminating = true;
        BeforeExit();
        Platform::Log::Info("SaveData During Terminate");
        SaveData();
    }

    void DestroyDataManager() override
    {
        {
            // Not while a periodic save reads the records being reset.
            const Guard guard(m_lock->mutex);
            InitDataAsFirstPlay();
        }
        Owner().Destroy();
        s_instance = {};
    }

    // The cloud-save client's answer to an upload.
    void SaveResult(CloudSaveResult result)
    {
        if (!FrameworkTowerLink->IsTowerShowing()) {
            switch (result) {
            case CloudSaveResult::SaveSuccess:
                toast("CloudSaveCompleted");
                break;
            case CloudSaveResult::SaveFailed:
                toast("CloudSaveFailed");
                break;
            case CloudSaveResult::SaveIsNotElder:
                toast("CloudSaveIsNotElder");
                break;
            case CloudSaveResult::StillWorking:
                toast("CloudStillWorking");
                break;
            default:
                break;
            }
        }
        m_bIsCloudSaving = false;
    }

    // The cloud-save client's answer to a download: an image is written in place of the local save and the
    // application ends, so that nothing in memory overwrites it.
    void LoadResult(CloudSaveResult result, std::optional<std::vector<std::uint8_t>> data)
    {
        switch (result) {
        case CloudSaveResult::StillWorking:
            toast("CloudStillWorking");
            break;
        case CloudSaveResult::LoadFailed:
            toast("CloudCanNotLoad");
            break;
        case CloudSaveResult::LessPlayTime:
            toast("CloudCanNotGoBack");
            break;
        case CloudSaveResult::NotCompatible:
            toast("CloudNoCompatibleSave");
            break;
        default:
            break;
        }
        if (!data) {
            m_bIsApplyingCloudLoad = false;
            return;
        }
        // Set again: an answer of StillWorking to a later request may have cleared it meanwhile.
        m_bIsApplyingCloudLoad = true;
        // Bytes this game cannot load would replace a good local save with nothing to load.
        if (data->empty() || !loads(*data)) {
            toast("CloudCanNotLoad");
            m_bIsApplyingCloudLoad = false;
            return;
        }
        try {
            const Guard guard(m_lock->mutex);
            Platform::Log::Info("Save Cloud SaveData. Bytes(" + std::to_string(data->size()) + ")...");
            m_files->WriteJournal(*data);
            m_stored.SetPending(*data);
            saveToPrefs();
            Platform::Log::Info("Saving Cloud SaveData Done");
            m_files->PutJournalInPlace();
        } catch (const std::exception& e) {
            Platform::Log::Error(e.what());
        }
        // Both answers quit; without a question to answer the game quits at once.
        if (!PopupLink->AskYesOrNo(
                "CloudLoadCompleted", [] { QMUtil::Quit(); }, [] { QMUtil::Quit(); })) {
            QMUtil::Quit();
        }
    }

protected:
    DataManagerBase() = default;
    // Other files and another task thread than the data folder's and the game's: for tests, which damage or cut
    // off the writes and turn the task thread by hand.
    DataManagerBase(std::unique_ptr<Platform::FileSystem> files, TaskManager& tasks)
        : m_files(std::make_unique<SaveFiles>(std::move(files)))
        , m_tasks(&tasks)
    {
    }

    void Awake() override
    {
        if (s_instance.Get() != nullptr) {
            Platform::Log::Error("[Critical] Can not instantiate multiple DataManager");
            Owner().Destroy();
            return;
        }
        if (!(SaveInterval >= MinSaveInterval)) {
            SaveInterval = MinSaveInterval;
        }
        Owner().DontDestroyOnLoad();
        s_instance = Engine::WeakRef<T>(static_cast<T*>(this));
        if (!m_files) {
            m_files = std::make_unique<SaveFiles>(
                std::make_unique<Platform::LocalFileSystem>(Platform::AppPaths::DataDir()));
        }
        m_bIsInitializedPhase1 = true;

        const bool loaded = LoadData();
        if (!InitModels()) {
            return;
        }
        if (!loaded) {
            InitDataAsFirstPlay();
        }
        if (PeriodicalSave) {
            if (m_tasks == nullptr) {
                m_tasks = &TaskManager::Instance();
            }
            m_tasks->RepeatSchedule(
                [lock = m_lock, this] {
                    const Guard guard(lock->mutex);
                    if (lock->alive) {
                        SaveData();
                    }
                },
                PeriodicTaskName, SaveInterval);
            m_bPeriodicRegistered = true;
        }
        m_bIsInitializedPhase2 = true;
    }

    // Pulses the heartbeat listeners with the frame time, then stores a pending image in the preferences.
    void LateUpdate() override
    {
        const float delta = Engine::Time::DeltaTime();
        for (QMHeartBeatListner* listener : HeartbeatListners()) {
            listener->Pulse(delta);
        }
        saveToPrefs();
        if (m_saveFailures.TellNow(Engine::Time::UnscaledDeltaTime())) {
            toast("SaveFailed");
        }
    }

    // The pause saves and stores at once: the application may be killed in the background.
    void OnApplicationPause(bool paused) override
    {
        if (!paused) {
            m_bIsInBackground = false;
            return;
        }
        SaveData();
        saveToPrefs();
        m_bIsInBackground = true;
    }

    // Saves and stores before the engine ends its loop; the quit itself goes on, so everything after the loop
    // (the last screenshot, the closing log lines) still happens.
    bool OnApplicationQuit() override
    {
        if (!m_bIsInitializedPhase1) {
            return true;
        }
        BeforeExit();
        Platform::Log::Info("SaveData During Terminate");
        SaveData();
        saveToPrefs();
        // The play since the last good save is lost: the run must not end as if all were well.
        if (m_saveFailures.Failing()) {
            Platform::Log::Error("The game could not be saved as it quit; the last good save stays");
            Engine::Application::MarkFailed();
        }
        return true;
    }

    // A periodic save running on the task thread ends first; none starts afterwards.
    void OnDestroy() override
    {
        {
            const Guard guard(m_lock->mutex);
            m_lock->alive = false;
        }
        if (m_bPeriodicRegistered) {
            m_tasks->RemoveRepeatSchedule(PeriodicTaskName);
        }
    }

    // The records of both blocks for a global version; built anew for every save and load.
    virtual Page getFileFormat(std::int32_t version) = 0;
    // Loads the models' tables; false after a failure, which stops the start-up.
    virtual bool InitModels() = 0;
    // Brings a state loaded from version befVersion up to curVersion; true to save it at curVersion.
    virtual bool Migrate(std::int32_t befVersion, std::int32_t curVersion) = 0;
    // The 8-byte salt and the pass phrase of the key derivation: settings of the build, never logged, and never
    // changed once players have saves, which would no longer open.
    virtual std::vector<std::uint8_t> getSalt() = 0;
    virtual std::string getPassword() = 0;
    // Runs before the save at quit and at Terminate.
    virtual void BeforeExit() = 0;
    // Pulsed late in every frame, in order.
    virtual std::vector<QMHeartBeatListner*> HeartbeatListners() = 0;
    // Play time in milliseconds.
    virtual std::int64_t CurrentPlayTime() = 0;

    // The fall-back chain: the stored preferences (3 tries), the save file, the journal, the last-loaded copy, the
    // replaced file; the first that loads wins. False when none did. Records read from a source that failed keep
    // what they read until a later source or the first-play set-up sets them.
    bool LoadData()
    {
        const Guard guard(m_lock->mutex);
        if (loadFromPrefs()) {
            return true;
        }
        Platform::Log::Info("Try To load from SaveFile");
        if (LoadData(SaveFiles::SaveFileName)) {
            fileStep("keep a copy of the loaded save file", [this] { m_files->KeepLastLoaded(); });
            return true;
        }
        Platform::Log::Info("Try To load from Journal File");
        if (LoadData(SaveFiles::JournalFileName)) {
            // A save made by the migration has already put a journal in place.
            if (m_files->Exists(SaveFiles::JournalFileName)) {
                fileStep("put the loaded journal in place", [this] { m_files->PutJournalInPlace(); });
            }
            return true;
        }
        Platform::Log::Info("Try To load from Backup File");
        if (LoadData(SaveFiles::getBackupSaveFileName())) {
            return true;
        }
        // The save before the last one; reading it changes no file.
        Platform::Log::Info("Try To load from Replaced File");
        if (LoadData(SaveFiles::ReplacedFileName)) {
            return true;
        }
        keepFailedFilesAside();
        return false;
    }

private:
    static constexpr float MinSaveInterval = 10;
    static constexpr int PrefsLoadTries = 3;
    static constexpr int CloudBuildTries = 3;
    static constexpr const char* PeriodicTaskName = "SaveData";

    // The save lock, and whether the manager still lives: shared with the periodic task, so that a save on the
    // task thread never runs on a destroyed manager.
    struct SaveLock {
        std::recursive_mutex mutex;
        bool alive = true;
    };
    using Guard = std::lock_guard<std::recursive_mutex>;

    // Builds the image of the records at `version` into the stream and makes it the pending stored copy.
    void SaveData(MemoryStream& stream, std::int32_t version)
    {
        const SaveImage::Key key = KeyGen();
        const std::vector<std::uint8_t> image = SaveImage::Build(getFileFormat(version), key);
        stream.Write(image);
        m_stored.SetPending(image);
    }

    // Loads an image into the records; false when a record refused it. Damage throws.
    bool LoadData(MemoryStream& stream)
    {
        const Guard guard(m_lock->mutex);
        const std::optional<std::int32_t> version
            = SaveImage::Load(stream.Bytes(), KeyGen(), [this](std::int32_t v) { return getFileFormat(v); });
        if (!version) {
            return false;
        }
        const std::int32_t current = Version();
        if (*version < current && Migrate(*version, current)) {
            SaveData(current);
        }
        m_bIsApplyingCloudLoad = false;
        return true;
    }

    // False when the file is missing or does not load.
    bool LoadData(const std::string& fileName)
    {
        if (!m_files->Exists(fileName)) {
            return false;
        }
        try {
            const Guard guard(m_lock->mutex);
            MemoryStream stream(m_files->ReadChecked(fileName));
            if (LoadData(stream)) {
                return true;
            }
            Platform::Log::Warning(fileName + " did not load: a record refused it");
        } catch (const std::exception& e) {
            Platform::Log::Warning(fileName + " did not load: " + e.what());
        }
        return false;
    }

    bool loadFromPrefs()
    {
        const Platform::Preferences& preferences = Platform::Preferences::Instance();
        for (int attempt = 1; attempt <= PrefsLoadTries; ++attempt) {
            try {
                const std::int64_t start = Util::GetTickCount();
                std::optional<std::vector<std::uint8_t>> image = StoredSaveData::Read(preferences);
                if (!image) {
                    return false;
                }
                MemoryStream stream(std::move(*image));
                if (!LoadData(stream)) {
                    Platform::Log::Warning("The SaveData in the stored preferences did not load");
                    return false;
                }
                Platform::Log::Info(
                    "Loading the stored SaveData took " + std::to_string(Util::GetTickCount() - start) + " ms");
                Platform::Log::Info("SaveData loaded from the stored preferences");
                return true;
            } catch (const StoredChecksumMismatch& e) {
                // The same text fails the same way on every try.
                Platform::Log::Warning(e.what());
                return false;
            } catch (const std::exception& e) {
                Platform::Log::Warning(
                    "Try " + std::to_string(attempt) + " to load the stored SaveData failed: " + e.what());
            }
        }
        return false;
    }

    // Nothing loaded although there are save files: they are moved out of the way before the new game's first
    // save would replace them, so that a copy someone can still mend is never lost.
    void keepFailedFilesAside()
    {
        std::vector<std::string> failed;
        for (const std::string* name : {&SaveFiles::SaveFileName, &SaveFiles::JournalFileName,
                 &SaveFiles::getBackupSaveFileName(), &SaveFiles::ReplacedFileName}) {
            if (m_files->Exists(*name)) {
                failed.push_back(*name);
            }
        }
        if (failed.empty()) {
            return;
        }
        std::string names;
        for (const std::string& name : failed) {
            names += (names.empty() ? "" : ", ") + name;
        }
        Platform::Log::Error("No save file loaded although there are some (" + names + "); a new game starts");
        for (const std::string& name : failed) {
            fileStep("keep " + name + " aside",
                [&] { Platform::Log::Warning(name + " is kept as " + m_files->KeepAside(name)); });
        }
    }

    void saveToPrefs()
    {
        try {
            m_stored.saveToPrefs(Platform::Preferences::Instance());
        } catch (const std::exception& e) {
            Platform::Log::Error(std::string("SaveData could not be stored in the preferences: ") + e.what());
        }
    }

    // The outcome of the load stands whatever becomes of a file step after it, so its failure is only logged.
    template <class Step> static void fileStep(std::string_view what, Step step)
    {
        try {
            step();
        } catch (const std::exception& e) {
            Platform::Log::Warning("Could not " + std::string(what) + ": " + e.what());
        }
    }

    // Whether every record accepts the image. It is loaded in memory, and on a failure the records get back what
    // they held, so a bad download reaches neither them nor the files. Saving is refused meanwhile.
    bool loads(const std::vector<std::uint8_t>& image)
    {
        const Guard guard(m_lock->mutex);
        std::vector<std::uint8_t> current;
        try {
            current = SaveImage::Build(getFileFormat(Version()), KeyGen());
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("The state could not be kept to try the downloaded save: ") + e.what());
            return false;
        }
        try {
            MemoryStream stream(image);
            if (LoadData(stream)) {
                m_bIsApplyingCloudLoad = true;
                return true;
            }
            Platform::Log::Warning("The downloaded save does not load: a record refused it");
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("The downloaded save does not load: ") + e.what());
        }
        try {
            MemoryStream kept(std::move(current));
            LoadData(kept);
        } catch (const std::exception& e) {
            Platform::Log::Error(std::string("The state could not be put back: ") + e.what());
        }
        m_bIsApplyingCloudLoad = true;
        return false;
    }

    SaveImage::Key KeyGen() { return SaveImage::KeyGen(getPassword(), getSalt()); }

    static void toast(std::string_view textKey) { PopupLink->ShowToast(textKey); }

    inline static Engine::WeakRef<T> s_instance;

    std::unique_ptr<SaveFiles> m_files;
    TaskManager* m_tasks = nullptr;
    bool m_bPeriodicRegistered = false;
    const std::shared_ptr<SaveLock> m_lock = std::make_shared<SaveLock>();
    StoredSaveData m_stored;
    SaveFailureNotice m_saveFailures;

    bool m_bIsInitializedPhase1 = false;
    bool m_bIsInitializedPhase2 = false;
    // Written on the main thread, read on the task thread too.
    std::atomic<bool> m_bIsSuccessfullyLoad{false};
    std::atomic<bool> m_bIsInBackground{false};
    std::atomic<bool> m_bIsApplyingCloudLoad{false};
    std::atomic<bool> m_bIsTerminating{false};
    // Under the save lock.
    bool m_bLastSaveOccured = false;
    // Main thread only.
    bool m_bIsCloudSaving = false;
};

} // namespace QMModel
