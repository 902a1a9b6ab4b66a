/*
 * Checks what QMUtil asks of the platform device and what it does with the answers. The fixture
 * installs a HeldDevice that only stores each code, country or token request, so a test decides
 * when the answer arrives and sends it from another thread. The results are then read through
 * QMUtil, the callbacks, the captured log or the device's quit count.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/QMUtil.h"
#include "platform/device/Device.h"
#include "tests/support/LogCapture.h"
#include "tests/support/FakeDevice.h"

using QMModel::QMUtil;

namespace {

// Holds each request until the test answers it, from a thread of its own as a device does.
class HeldDevice final : public TestSupport::FakeDevice {
public:
    struct Held {
        std::string kind;
        Answer answer;
    };
    // Refers to the fixture's list, so the test reads the requests directly and they do not depend
    // on the device staying installed.
    std::vector<Held>& held;

    explicit HeldDevice(std::vector<Held>& requests)
        : held(requests)
    {
    }
    void GetCode(Answer answer) override { held.push_back({"code", std::move(answer)}); }
    void GetCountry(Answer answer) override { held.push_back({"country", std::move(answer)}); }
    void GetPushToken(Answer answer) override { held.push_back({"token", std::move(answer)}); }
};

void answerFromAnotherThread(const HeldDevice::Held& request, const std::string& value)
{
    // The join makes the answer finish before the caller goes on, so its effects can be checked at
    // once. It also keeps the captured references valid for as long as the thread runs.
    std::thread([&] { request.answer(value); }).join();
}

class QMUtilBridge : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<HeldDevice>(held);
        // The pointer has to be taken before the move, which leaves owned empty.
        device = owned.get();
        Platform::Device::SetInstance(std::move(owned));
    }
    // Runs before the fixture's members are destroyed, so no installed device is left referring to
    // the held list.
    void TearDown() override { Platform::Device::SetInstance(nullptr); }

    std::vector<HeldDevice::Held> held;
    HeldDevice* device = nullptr;
};

} // namespace

// The bridge's one-time class set-up asks once per process, so only Init's own request is checked here.
TEST_F(QMUtilBridge, CodeIsTheLastAnswerAndFailedWithoutADevice)
{
    QMUtil::Init();
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(held.back().kind, "code");
    answerFromAnotherThread(held.back(), "install-7");
    EXPECT_EQ(QMUtil::GetCode(), "install-7");

    Platform::Device::SetInstance(nullptr);
    QMUtil::Init();
    // Without a device, Init replaces the earlier "install-7" instead of leaving it in place.
    EXPECT_EQ(QMUtil::GetCode(), "failed");
}

TEST_F(QMUtilBridge, CountryAndTokenAreLoggedAndHandedOverAndQuitGoesToTheDevice)
{
    const TestSupport::LogCapture log;
    // A starting value that differs from the answers shows whether the callback ran.
    std::string country = "none";
    std::string token = "none";
    QMUtil::GetCountry([&](const std::string& answer) { country = answer; });
    QMUtil::GetPushToken([&](const std::string& answer) { token = answer; });
    // Requests are picked by kind, not by position, since the one-time set-up may have added
    // others to the list.
    for (const auto& request : held) {
        if (request.kind == "country") {
            answerFromAnotherThread(request, "KR");
        } else if (request.kind == "token") {
            answerFromAnotherThread(request, "secret-push-token");
        }
    }
    EXPECT_EQ(country, "KR");
    EXPECT_EQ(token, "secret-push-token");
    EXPECT_TRUE(log.Contains("QMUtil.GetCountry : KR"));
    // The token has 17 characters; its length may be logged but its text may not.
    EXPECT_TRUE(log.Contains("QMUtil.GetPushToken : received, 17 characters"));
    EXPECT_FALSE(log.Contains("secret-push-token"));
    QMUtil::Quit();
    EXPECT_EQ(device->quits, 1);
}
