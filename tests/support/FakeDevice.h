#pragma once

#include <string>

#include "platform/device/Device.h"

namespace TestSupport {

// A device that answers nothing, speaks the language it is given and counts its quits; tests derive from it
// for the one call they care about.
class FakeDevice : public Platform::Device {
public:
    Platform::SystemLanguage language = Platform::SystemLanguage::English;
    bool reachesInternet = true;
    int quits = 0;

    void GetCode(Answer) override { }
    void GetCountry(Answer) override { }
    void GetPushToken(Answer) override { }
    Platform::SystemLanguage Language() const override { return language; }
    std::string ApplicationVersion() const override { return "1"; }
    void OpenStoreLink(const std::string&) override { }
    void Quit() override { ++quits; }
    bool ReachesInternet() const override { return reachesInternet; }
};

} // namespace TestSupport
