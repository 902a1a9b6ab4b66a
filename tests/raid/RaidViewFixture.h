#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/SntpResponder.h"
#include "engine/GameObject.h"
#include "platform/config/Settings.h"
#include "shell/popup/PopupEnums.h"
#include "tests/heroes/HeroPopupFixture.h"
#include "tests/raid/ScriptedRaidService.h"
#include "tests/support/FakePlayerRecord.h"

namespace QMModel {
class TaskManager;
}

namespace RaidTest {

// The raid's popups and screens on a real frame loop, on a new game's records in English (the heroes' popup
// fixture), with the raid's templates registered, a known player, and a raid service whose answers the test
// scripts by call ("getinfo", "battle", ...): a call without an answer fails.
class RaidViewFixture : public HeroesTest::HeroPopupFixture {
protected:
    RaidViewFixture();
    ~RaidViewFixture() override;

    // Opens a popup on the stack and lets it settle; throws when it cannot be made.
    Engine::GameObject& Open(PopupEnums::PopupType type);
    static bool Shown(Engine::GameObject& root, const std::string& name);
    static bool Enabled(Engine::GameObject& root, const std::string& name);
    static void SetGems(std::int64_t gems);
    static void SetTickets(std::int64_t tickets);
    static std::int64_t Tickets();

    // The answer to every later call of that name (method and path both count: "battle" for the token and the
    // upload alike); none to fail it.
    void Answer(const std::string& call, std::optional<std::string> body) { m_service.Answer(call, std::move(body)); }
    std::vector<std::string> Calls() const { return m_service.Calls(); }
    // A status of the raid service with the green raid running and its seconds left, applied.
    void ApplyStatus(const std::string& raids = DefaultRaids, const std::string& records = DefaultRecords);
    // Frames until `done`, the clock standing still while a request is in flight; false when it does not come.
    bool Until(const std::function<bool()>& done);

    // The save manager on a folder of its own; the last image it wrote, read back into the records.
    void StartSaveManager();
    void LoadLastSave();

    static constexpr const char* DefaultRaids = R"({"gdragon":{"has_reward":0,"remain_sec":3600},)"
                                                R"("bdragon":{"has_reward":0,"remain_sec":0},)"
                                                R"("rdragon":{"has_reward":0,"remain_sec":0},)"
                                                R"("ydragon":{"has_reward":0,"remain_sec":0}})";
    static constexpr const char* DefaultRecords = R"({"score":5,"ranking":120,"trycount":1})";

    TestSupport::FakePlayerRecord record;

private:
    class CapturingFiles;

    const Platform::Settings m_savedSettings = Platform::Settings::Instance();
    // Network time, which a challenge and an upload need.
    Devserver::SntpResponder m_time{0};
    ScriptedRaidService m_service;
    std::unique_ptr<QMModel::TaskManager> m_tasks;
    CapturingFiles* m_files = nullptr;
    Engine::GameObject* m_saveManager = nullptr;
};

} // namespace RaidTest
