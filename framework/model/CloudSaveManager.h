#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "framework/model/JsonWriter.h"
#include "framework/model/MonoSingleton.h"
#include "platform/http/HttpRequestHandle.h"

namespace QMModel {

enum class CloudSaveResult : std::int32_t {
    SaveSuccess = 0,
    SaveFailed = 1,
    SaveIsNotElder = 2,
    StillWorking = 3,
    LoadSuccess = 4,
    LoadFailed = 5,
    LessPlayTime = 6,
    NotCompatible = 7,
};

// The client of the cloud-save service ("/prod/save" under the setting "services.cloud"): uploads the save image
// and downloads it again under an access id made from the player's game-services account, and uploads every
// 30 minutes once the tutorial is over. It neither builds nor applies images; the save manager does. One request
// is tracked at a time, uploads and downloads alike; a request still unanswered after 10 s is given up. The access
// id opens the player's cloud save, so it is never logged. Main thread only; the waits run on the singleton.
class CloudSaveManager : public MonoSingleton<CloudSaveManager> {
public:
    using SaveCallback = std::function<void(CloudSaveResult)>;
    using LoadCallback = std::function<void(CloudSaveResult, std::optional<std::vector<std::uint8_t>>)>;

    static constexpr std::int64_t RequestTimeOut = 10'000;
    static constexpr float PeriodicInterval = 1800;
    static constexpr float TutorialCheckInterval = 60;

    static bool CanUseCloud();
    // 40 lower-case hex digits, or empty when not signed in or when it cannot be made.
    static std::string GetAccessId();
    // Starts an upload of the image, which ends with one call of onResult; false when not signed in (no call),
    // refused as StillWorking, or when the request could not be built (then SaveFailed has been reported).
    static bool SaveRequest(std::span<const std::uint8_t> bytes, bool force, SaveCallback onResult);
    // Starts a download, which ends with one call of onResult; false when refused as StillWorking or when it
    // could not be sent (LoadFailed).
    static bool LoadRequest(LoadCallback onResult);
    // Starts one more periodic upload routine, which calls upload at each interval once the tutorial is over.
    void SavePeriodicaly(std::function<void()> upload);

private:
    struct InFlight {
        std::shared_ptr<Platform::HttpRequestHandle> handle;
        std::int64_t lastTimeStamp = 0;
        // Which request holds the slot, so that a replaced one never reports.
        std::uint64_t generation = 0;
        // The answer of the request in the slot: an upload's or a download's.
        SaveCallback onSave;
        LoadCallback onLoad;
    };

    static std::string cloudSaveUrl();
    // Whether a request younger than the time-out holds the slot; an older one is dropped.
    static bool stillWorking();
    static std::uint64_t occupy(
        std::shared_ptr<Platform::HttpRequestHandle> handle, SaveCallback onSave, LoadCallback onLoad);
    // Until the request is answered or has run past RequestTimeOut.
    static Engine::Wait replyOrTimeOut(std::shared_ptr<Platform::HttpRequestHandle> handle);
    static Engine::Routine uploadRoutine(std::uint64_t generation);
    static Engine::Routine downloadRoutine(std::uint64_t generation);
    static Engine::Routine periodicRoutine(std::function<void()> upload);
    // False once the request was replaced or given up.
    static bool holdsSlot(std::uint64_t generation);

    static InFlight s_inFlight;
};

} // namespace QMModel
