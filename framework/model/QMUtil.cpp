/*
 * Passes requests to the device and keeps its install code for any thread to read. Each entry
 * point first runs classSetUp, which requests the code once per process; the answer comes back
 * through storeCode into the mutex-guarded shared value that GetCode reads. Country and push token
 * are not kept but go straight to the caller's callback.
 */
#include "framework/model/QMUtil.h"

#include <exception>
#include <mutex>

#include "platform/device/Device.h"
#include "platform/log/Log.h"

namespace QMModel {
namespace {

struct Code {
    std::mutex mutex;
    std::string value = "empty";
};

Code& code()
{
    static Code shared;
    return shared;
}

void storeCode(const std::string& value)
{
    auto& c = code();
    const std::lock_guard lock(c.mutex);
    c.value = value;
}

void request()
{
    try {
        Platform::Device::Instance().GetCode(storeCode);
    } catch (const std::exception&) {
        // The exception must not leave request: call_once would then count the set-up as not done
        // and run it again at the next use.
        storeCode("failed");
    }
}

void classSetUp()
{
    static std::once_flag once;
    std::call_once(once, request);
}

} // namespace

void QMUtil::Init()
{
    classSetUp();
    request();
}

std::string QMUtil::GetCode()
{
    classSetUp();
    auto& c = code();
    const std::lock_guard lock(c.mutex);
    // The copy is made before the lock is released, so a late answer cannot change it.
    return c.value;
}

void QMUtil::GetCountry(Callback callback)
{
    classSetUp();
    Platform::Device::Instance().GetCountry([callback = std::move(callback)](const std::string& answer) {
        Platform::Log::Info("QMUtil.GetCountry : " + answer);
        callback(answer);
    });
}

void QMUtil::GetPushToken(Callback callback)
{
    classSetUp();
    Platform::Device::Instance().GetPushToken([callback = std::move(callback)](const std::string& answer) {
        // The token addresses this device's push messages: only its arrival is logged.
        Platform::Log::Info("QMUtil.GetPushToken : received, " + std::to_string(answer.size()) + " characters");
        callback(answer);
    });
}

void QMUtil::Quit()
{
    classSetUp();
    Platform::Device::Instance().Quit();
}

} // namespace QMModel
