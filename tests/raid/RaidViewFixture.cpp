/*
 * Builds the surroundings of a raid test: a scripted raid service and a local time responder
 * entered in the settings, the raid's templates, and helpers that change records, apply a status
 * and run frames until something happens. Requests go forward only while frames run, because the
 * HTTP client is polled by the loop. Settings, network time and player records are shared by the
 * whole process, so the destructor puts back what later tests would notice. StartSaveManager is
 * optional but must come before LoadLastSave.
 */
#include "tests/raid/RaidViewFixture.h"

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "engine/SceneManager.h"
#include "framework/model/NTPClient.h"
#include "framework/model/SaveFiles.h"
#include "framework/model/SaveImage.h"
#include "framework/model/TaskManager.h"
#include "framework/view/QMButton.h"
#include "platform/config/Settings.h"
#include "platform/files/FileSystem.h"
#include "platform/http/HttpClient.h"
#include "raid/WorldRaidModel.h"
#include "raid/view/RaidPrefabs.h"
#include "raid/view/WorldRaidRepeatPopup.h"
#include "shell/popup/PopupManager.h"
#include "shop/package/PackagePopup.h"

namespace RaidTest {

// Keeps what the save manager writes in memory; the last journal written is the last save.
class RaidViewFixture::CapturingFiles final : public Platform::FileSystem {
public:
    bool Exists(const std::string& name) const override { return m_files.contains(name); }
    // Throws std::out_of_range for a name that was never written, so callers check Exists first.
    std::vector<std::uint8_t> Read(const std::string& name) const override { return m_files.at(name); }
    void Write(const std::string& name, std::span<const std::uint8_t> bytes) override
    {
        m_files[name].assign(bytes.begin(), bytes.end());
        // Copied apart from the map, so the last save stays readable after the journal is renamed
        // or deleted.
        if (name == QMModel::SaveFiles::JournalFileName) {
            lastSave.assign(bytes.begin(), bytes.end());
        }
    }
    void Sync(const std::string&) override { }
    void SyncFolder() override { }
    void Delete(const std::string& name) override { m_files.erase(name); }
    void Rename(const std::string& from, const std::string& to) override
    {
        // A file already under the new name is replaced.
        m_files[to] = m_files[from];
        m_files.erase(from);
    }

    std::vector<std::uint8_t> lastSave;

private:
    std::map<std::string, std::vector<std::uint8_t>> m_files;
};

RaidViewFixture::RaidViewFixture()
{
    record.playerId = "raider-1";
    Platform::Settings& settings = Platform::Settings::Instance();
    // The members are built before this body runs, so the service's address and the responder's
    // port are known here, and the saved copy of the settings was taken before these changes.
    settings.Set("services.raid", m_service.Url());
    settings.Set("time.servers", std::vector<std::string>{"127.0.0.1"});
    settings.Set("time.port", m_time.Port());
    // Reads the servers and port just set, so it has to follow them.
    QMModel::NTPClient::LoadRealTime();
    // Without this poll no answer would ever be delivered, and each wait in Until would end in
    // failure.
    Ui().Loop().AddFrameService([] { Platform::HttpClient::Instance().Poll(); });
    View::RaidPrefabs::Register();
    // The day's offer the entrance makes.
    View::PackagePopup::RegisterTemplate();
}

RaidViewFixture::~RaidViewFixture()
{
    // The save manager goes before the tasks it scheduled.
    if (m_saveManager != nullptr) {
        m_saveManager->Destroy();
        // The frame lets the destruction take place while the task manager still exists; as a
        // member, it goes only after this body.
        Frames(1);
    }
    // The next test, whichever it is, sees no network time and the settings it had.
    Platform::Settings::Instance().Set("time.servers", std::vector<std::string>{});
    // Must run while the server list is empty, so the saved settings are put back only afterwards.
    QMModel::NTPClient::LoadRealTime();
    Platform::Settings::Instance() = m_savedSettings;
    View::WorldRaidRepeatPopup::SetWillRepeat(false);
    // A nickname sent here would hold the next one back for ten hours of play.
    Model::CommonStatus::Instance().WorldRaidNickNameChangeTime.SetValue(0);
}

Engine::GameObject& RaidViewFixture::Open(PopupEnums::PopupType type)
{
    Engine::GameObject* object = View::PopupManager::instance().CreatePopup(type, PopupEnums::PopupAddType::Overlap);
    // Checked here because the function returns a reference, which could not stand for a missing
    // popup.
    if (object == nullptr) {
        throw std::runtime_error("the popup cannot be made");
    }
    Settle();
    return *object;
}

bool RaidViewFixture::Shown(Engine::GameObject& root, const std::string& name)
{
    // False also for an object that is active itself but lies under an inactive parent.
    return Find(root, name).ActiveInHierarchy();
}

bool RaidViewFixture::Enabled(Engine::GameObject& root, const std::string& name)
{
    // Asks the button's own state, not whether it can be seen.
    return ButtonOf(root, name).IsButtonEnabled();
}

void RaidViewFixture::SetGems(std::int64_t gems)
{
    Model::CommonStatus::Instance().MagicStone.SetValue(gems);
}

void RaidViewFixture::SetTickets(std::int64_t tickets)
{
    Model::CommonStatus::Instance().WorldRaidTicket.SetValue(tickets);
}

std::int64_t RaidViewFixture::Tickets()
{
    return Model::CommonStatus::Instance().WorldRaidTicket.Value();
}

void RaidViewFixture::ApplyStatus(const std::string& raids, const std::string& records)
{
    // Both arguments are pasted in as they are, so each must be a complete JSON object. The answer
    // stays in place for later status calls too.
    Answer("getinfo",
        R"({"result":0,"info":{"rewards":{"ranking":{"1":{"gem_add":100}}},"raids":)" + raids + R"(,"records":)"
            + records + R"(,"nick":"Ada"}})");
    // Empty until the callback runs, which keeps "no answer yet" apart from "answered, but
    // refused".
    std::optional<bool> applied;
    Model::WorldRaidModel::Instance()->GetAllStatus([&](bool ok) { applied = ok; }, true);
    ASSERT_TRUE(Until([&] { return applied.has_value(); }));
    ASSERT_TRUE(*applied);
}

bool RaidViewFixture::Until(const std::function<bool()>& done)
{
    return Ui().RunUntil(done);
}

void RaidViewFixture::StartSaveManager()
{
    m_tasks = std::make_unique<QMModel::TaskManager>(Ui().Clock());
    auto files = std::make_unique<CapturingFiles>();
    // Kept before ownership moves to the data manager, so the fixture can still look at what was
    // written. The pointer is good only as long as that manager lives.
    m_files = files.get();
    Engine::GameObject& object
        = Engine::SceneManager::GetActiveScene().CreateObject(std::string(Model::DataManager::ObjectName));
    // Reported as loaded although nothing was read, so the records the test has set up stay as
    // they are.
    object.AddComponent<Model::DataManager>(std::move(files), *m_tasks).SuccessfullyLoaded();
    m_saveManager = &object;
}

void RaidViewFixture::LoadLastSave()
{
    ASSERT_NE(m_files, nullptr);
    ASSERT_FALSE(m_files->lastSave.empty()) << "nothing saved";
    const Platform::Settings& settings = Platform::Settings::Instance();
    // Derived from the current settings, so the passphrase and salt must still be those the save
    // was written with.
    const auto key = QMModel::SaveImage::KeyGen(
        settings.GetString("save.passphrase"), QMModel::SaveImage::SaltFromHex(settings.GetString("save.salt")));
    // Overwrites the live records with the saved ones; a value changed since the save is lost,
    // which is what lets a test tell the two apart.
    ASSERT_TRUE(QMModel::SaveImage::Load(m_files->lastSave, key, &Model::DataManager::FileFormat));
}

} // namespace RaidTest
