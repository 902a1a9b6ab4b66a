#pragma once

#include <string>

#include "platform/device/Device.h"

namespace TestSupport {

// A device in English that counts the application's quits and answers nothing else.
class CountingDevice final : public Platform::Device {
public:
    explicit CountingDevice(int& quits)
        : m_quits(quits)
    {
    }
    void GetCode(Answer) override { }
    void GetCountry(Answer) override { }
    void GetPushToken(Answer) override { }
    Platform::SystemLanguage Language() const override { return Platform::SystemLanguage::English; }
    std::string ApplicationVersion() const override { return "1"; }
    void OpenStoreLink(const std::string&) override { }
    void Quit() override { ++m_quits; }

private:
    int& m_quits;
};

} // namespace TestSupport
