#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/device/Device.h"

namespace Platform {

// The device on a desktop: the install code is kept in the data folder, the country and language come from
// the locale, there is no push service, and store links to web pages open in the desktop's URL opener.
class DesktopDevice final : public Device {
public:
    struct Setup {
        std::filesystem::path dataDir;
        // A POSIX locale name such as "en_US.UTF-8".
        std::string locale;
        std::string applicationVersion;
        // Run with the address as its only argument, never through a shell.
        std::string opener = "xdg-open";
        // Ends the process; the default exits with status 0 so that static objects close cleanly.
        std::function<void()> quit;
    };

    explicit DesktopDevice(Setup setup);
    // Finishes the requests already made, then stops the device's thread.
    ~DesktopDevice() override;
    DesktopDevice(const DesktopDevice&) = delete;
    DesktopDevice& operator=(const DesktopDevice&) = delete;

    // LC_ALL, else LC_MESSAGES, else LANG.
    static std::string LocaleFromEnvironment();

    void GetCode(Answer answer) override;
    void GetCountry(Answer answer) override;
    void GetPushToken(Answer answer) override;
    SystemLanguage Language() const override;
    std::string ApplicationVersion() const override { return m_setup.applicationVersion; }
    void OpenStoreLink(const std::string& address) override;
    void Quit() override;
    // An interface other than loopback is up with an address.
    bool ReachesInternet() const override;

private:
    void post(std::function<void()> task);
    void run();
    std::string readOrMakeCode() const;

    const Setup m_setup;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Platform
