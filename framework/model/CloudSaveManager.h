#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "framework/model/MonoSingleton.h"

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

// The cloud-save client, as the save manager reaches it. Only this interface stands so far: the client's body
// (the cloud-save service's requests and their waits, the access id, the periodic upload) comes later, and until
// then it answers that the cloud cannot be used.
class CloudSaveManager : public MonoSingleton<CloudSaveManager> {
public:
    using SaveCallback = std::function<void(CloudSaveResult)>;
    using LoadCallback = std::function<void(CloudSaveResult, std::optional<std::vector<std::uint8_t>>)>;

    // Set by the save manager before each upload and each download; each request ends with one call.
    static inline SaveCallback SaveResultCallback;
    static inline LoadCallback LoadResultCallback;

    static bool CanUseCloud();
    // Starts an upload of the image; false when it was not started.
    static bool SaveRequest(std::span<const std::uint8_t> bytes, bool force);
    // Starts a download; false when it was not started.
    static bool LoadRequest();
    // Starts one more periodic upload routine.
    void SavePeriodicaly();
};

} // namespace QMModel
