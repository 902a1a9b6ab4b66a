/*
 * Uploads the player's save to the cloud service and downloads it again, with one request in
 * flight for both directions together. SaveRequest and LoadRequest send the request, claim the
 * static slot through occupy and start a routine, which waits for the reply, turns its code into a
 * CloudSaveResult and runs the stored callback. Each claim gets a new generation number; a routine
 * checks it after every wait and ends silently once the slot is no longer its own.
 */
#include "framework/model/CloudSaveManager.h"

#include <exception>
#include <utility>

#include "framework/link/ICommonRequestLink.h"
#include "framework/link/IGameServicesLink.h"
#include "framework/link/IPlayerRecordLink.h"
#include "framework/model/ServiceAddress.h"
#include "framework/model/TrySafe.h"
#include "framework/model/Util.h"
#include "platform/config/Settings.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/text/StringFormat.h"

namespace QMModel {
namespace {

constexpr int AccessIdTries = 3;

// The reply's "result", when the body has one; none for an empty or unreadable body.
std::optional<std::int32_t> resultOf(const std::string& body)
{
    std::optional<std::int32_t> result;
    const bool read = TrySafe::Try([&] {
        const JsonMap values = Util::parseJson(body);
        const auto found = values.find("result");
        result.reset();
        if (found == values.end()) {
            return;
        }
        const auto& value = found->second.value;
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            result = *i;
        } else if (std::holds_alternative<std::int64_t>(value)) {
            // Beyond int32: a code the game does not name.
            result = -1000;
        } else if (const auto* s = std::get_if<std::string>(&value)) {
            // The code may come as text: "-2" counts as -2. Text that does not start with a number
            // throws.
            result = std::stoi(*s);
        } else {
            // A value of another type gets a code that neither routine names, so it ends as a
            // failure.
            result = -1000;
        }
    });
    if (!read) {
        // Thrown rather than returned as none, so that callers can tell a broken reply from one
        // without a "result".
        throw std::runtime_error("The cloud reply cannot be read");
    }
    return result;
}

} // namespace

CloudSaveManager::InFlight CloudSaveManager::s_inFlight;

bool CloudSaveManager::CanUseCloud()
{
    return GameServicesLink->IsSignedIn();
}

std::string CloudSaveManager::GetAccessId()
{
    if (!CanUseCloud()) {
        return {};
    }
    for (int attempt = 0; attempt < AccessIdTries; ++attempt) {
        try {
            // The id is the hash of player id, salt and application name in this order; changing
            // any of them, or the order, gives the same player a different id. Only an exception
            // leads to another try, and after the last one the id is empty.
            const std::string source = Platform::StringFormat::Format("{0}_{1}_{2}",
                {GameServicesLink->PlayerId(), Platform::Settings::Instance().GetString("cloud.accessIdSalt"),
                    CommonRequestLink->AppName()});
            return Platform::Crypto::Hex(Platform::Crypto::Sha1(Platform::Crypto::AsBytes(source)));
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("The cloud access id could not be made: ") + e.what());
        }
    }
    return {};
}

std::string CloudSaveManager::cloudSaveUrl()
{
    return ServiceAddress::Base(ServiceAddress::Cloud) + "/prod/save";
}

// More than a query: a request that has reached RequestTimeOut loses the slot here. A routine
// still waiting on it then fails holdsSlot and ends without running its callback.
bool CloudSaveManager::stillWorking()
{
    if (!s_inFlight.handle) {
        return false;
    }
    if (Util::TicksSince(s_inFlight.lastTimeStamp) < RequestTimeOut) {
        return true;
    }
    // Not cancelled; its reply is never read.
    s_inFlight.handle.reset();
    return false;
}

// Callers pass the callback of their own direction and null for the other, which also clears what
// an earlier request left behind.
std::uint64_t CloudSaveManager::occupy(
    std::shared_ptr<Platform::HttpRequestHandle> handle, SaveCallback onSave, LoadCallback onLoad)
{
    s_inFlight.handle = std::move(handle);
    s_inFlight.onSave = std::move(onSave);
    s_inFlight.onLoad = std::move(onLoad);
    // Until the routine's first step stamps it, the request counts as just started.
    s_inFlight.lastTimeStamp = Util::GetTickCount();
    // If the slot was at 4, the new request holds 5, and a routine still carrying 4 no longer
    // matches.
    return ++s_inFlight.generation;
}

bool CloudSaveManager::holdsSlot(std::uint64_t generation)
{
    // Both tests are needed: the number shows that no later request took over, the handle that
    // this one was not already finished or given up.
    return s_inFlight.generation == generation && s_inFlight.handle;
}

// Without a sign-in this returns false and never calls onResult. The other false returns call it
// first, before returning; true means the answer is left to the routine.
bool CloudSaveManager::SaveRequest(std::span<const std::uint8_t> bytes, bool force, SaveCallback onResult)
{
    if (!CanUseCloud()) {
        return false;
    }
    if (stillWorking()) {
        onResult(CloudSaveResult::StillWorking);
        return false;
    }
    Platform::Log::Info("Auth request succeed");
    std::shared_ptr<Platform::HttpRequestHandle> handle;
    CloudSaveManager* self = Instance();
    if (self != nullptr) {
        // A failure in here, such as a common body that cannot be written, shows only as an empty
        // handle, which the check below reports together with a missing instance.
        TrySafe::Try([&] {
            JsonWriter json;
            json.StartObject();
            CommonRequestLink->WriteCommonBody(json);
            json.WritePropertyName("accessId");
            json.WriteValue(GetAccessId());
            json.WritePropertyName("playTime");
            json.WriteValue(PlayerRecordLink->PlayTimeSeconds());
            json.WritePropertyName("maxLevel");
            json.WriteValue(std::int64_t{PlayerRecordLink->MaxLevel()});
            json.WritePropertyName("force");
            json.WriteValue(force ? "1" : "0");
            json.WritePropertyName("bytes");
            json.WriteValue(Platform::Crypto::Base64Encode(bytes));
            json.WritePropertyName("token");
            json.WriteValue("");
            json.EndObject();
            handle = Platform::HttpClient::Instance().Send({.Method = Platform::HttpMethod::Post,
                .Url = cloudSaveUrl(),
                .Headers = {{"Content-Type", "application/json"}},
                .Body = json.Text()});
        });
    }
    if (!handle) {
        // Reported, so that the save manager does not wait for an upload that never went out.
        Platform::Log::Warning("The cloud save request could not be made");
        onResult(CloudSaveResult::SaveFailed);
        return false;
    }
    // The slot is claimed before the routine is made, because the routine needs the generation to
    // recognise its own request.
    const std::uint64_t generation = occupy(std::move(handle), std::move(onResult), nullptr);
    self->StartRoutine(uploadRoutine(generation));
    return true;
}

// Made in a plain function: GCC destroys a lambda written inside a co_await expression twice.
Engine::Wait CloudSaveManager::replyOrTimeOut(std::shared_ptr<Platform::HttpRequestHandle> handle)
{
    s_inFlight.lastTimeStamp = Util::GetTickCount();
    // The handle is owned by the condition, but the time stamp is read from the shared slot: if
    // another request takes over, this wait follows the newer stamp, and the caller's holdsSlot
    // check then ends it.
    return Engine::WaitUntil([handle = std::move(handle)] {
        return handle->IsDone() || Util::TicksSince(s_inFlight.lastTimeStamp) >= RequestTimeOut;
    });
}

Engine::Routine CloudSaveManager::uploadRoutine(std::uint64_t generation)
{
    co_await Engine::NextFrame();
    if (!holdsSlot(generation)) {
        co_return;
    }
    // A copy of its own keeps the request alive when the slot's handle is reset during the wait or
    // below.
    const std::shared_ptr<Platform::HttpRequestHandle> handle = s_inFlight.handle;
    co_await replyOrTimeOut(handle);
    if (!holdsSlot(generation)) {
        co_return;
    }
    CloudSaveResult result = CloudSaveResult::LoadFailed;
    // A transport error skips the parsing and keeps the result set above; a request that timed out
    // goes on with an empty body.
    if (!(handle->IsDone() && handle->Error())) {
        const std::string body = handle->IsDone() ? handle->Text() : std::string();
        Platform::Log::Info("Cloud Save Process Result = " + body);
        try {
            if (const std::optional<std::int32_t> code = resultOf(body)) {
                result = *code == 0 ? CloudSaveResult::SaveSuccess
                    : *code == -2   ? CloudSaveResult::SaveIsNotElder
                                    : CloudSaveResult::SaveFailed;
            }
        } catch (const std::exception&) {
            result = CloudSaveResult::SaveFailed;
        }
    }
    // The slot is freed and the callback taken out before it runs, so the callback can start the
    // next request at once without being told StillWorking or having itself overwritten.
    s_inFlight.handle.reset();
    std::exchange(s_inFlight.onSave, nullptr)(result);
}

// onResult runs on every path that returns false, before the return.
bool CloudSaveManager::LoadRequest(LoadCallback onResult)
{
    if (stillWorking()) {
        onResult(CloudSaveResult::StillWorking, std::nullopt);
        return false;
    }
    std::shared_ptr<Platform::HttpRequestHandle> handle;
    CloudSaveManager* self = Instance();
    try {
        if (self == nullptr) {
            // Caught just below, so a missing instance is logged and reported like a request that
            // could not be sent.
            throw std::logic_error("No cloud save client");
        }
        // The query is URL-encoded by the client, the access id included.
        handle = Platform::HttpClient::Instance().Send({.Method = Platform::HttpMethod::Get,
            .Url = cloudSaveUrl(),
            .Query = {{"appName", CommonRequestLink->AppName()},
                {"appVersion", Platform::Device::Instance().ApplicationVersion()}, {"accessId", GetAccessId()},
                {"token", ""}, {"playTime", std::to_string(PlayerRecordLink->PlayTimeSeconds())}}});
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("The cloud load request could not be made: ") + e.what());
    }
    if (!handle) {
        onResult(CloudSaveResult::LoadFailed, std::nullopt);
        return false;
    }
    const std::uint64_t generation = occupy(std::move(handle), nullptr, std::move(onResult));
    self->StartRoutine(downloadRoutine(generation));
    return true;
}

Engine::Routine CloudSaveManager::downloadRoutine(std::uint64_t generation)
{
    co_await Engine::NextFrame();
    if (!holdsSlot(generation)) {
        co_return;
    }
    const std::shared_ptr<Platform::HttpRequestHandle> handle = s_inFlight.handle;
    co_await replyOrTimeOut(handle);
    if (!holdsSlot(generation)) {
        co_return;
    }
    s_inFlight.handle.reset();
    const LoadCallback onResult = std::exchange(s_inFlight.onLoad, nullptr);
    CloudSaveResult result = CloudSaveResult::LoadFailed;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (handle->IsDone() && !handle->Error()) {
        try {
            const std::string body = handle->Text();
            const std::optional<std::int32_t> code = resultOf(body);
            // An empty optional equals no number, so a reply without a "result" stays LoadFailed.
            if (code == 0) {
                result = CloudSaveResult::LoadSuccess;
                // Missing or undecodable bytes do not change the result: the callback can get
                // LoadSuccess with no bytes and has to check for them.
                TrySafe::Try([&] {
                    const JsonMap values = Util::parseJson(body);
                    const auto found = values.find("bytes");
                    const auto* text = found != values.end() ? std::get_if<std::string>(&found->second.value) : nullptr;
                    bytes = text != nullptr ? std::optional(Platform::Crypto::Base64Decode(*text)) : std::nullopt;
                });
            } else if (code == -1) {
                result = CloudSaveResult::NotCompatible;
            } else if (code == -3) {
                result = CloudSaveResult::LessPlayTime;
            }
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("The cloud load reply cannot be read: ") + e.what());
        }
    }
    onResult(result, std::move(bytes));
}

// Each call starts a further endless loop, so two calls upload twice per interval.
void CloudSaveManager::SavePeriodicaly(std::function<void()> upload)
{
    StartRoutine(periodicRoutine(std::move(upload)));
}

// The function is taken by value so that it lives in the routine across the waits; it must not be
// empty, as calling an empty one throws.
Engine::Routine CloudSaveManager::periodicRoutine(std::function<void()> upload)
{
    for (;;) {
        if (PlayerRecordLink->IsTutorialFinished()) {
            // The wait comes before the upload, so the first one goes out a full PeriodicInterval
            // after the tutorial is seen finished. Until then the loop only looks again every
            // TutorialCheckInterval.
            co_await Engine::WaitForSeconds(PeriodicInterval);
            upload();
        } else {
            co_await Engine::WaitForSeconds(TutorialCheckInterval);
        }
    }
}

} // namespace QMModel
