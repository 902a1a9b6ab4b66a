#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

// The languages the game tells apart; every other system language is Other.
enum class SystemLanguage {
    Other,
    English,
    German,
    Indonesian,
    Japanese,
    Korean,
    Russian,
    ChineseSimplified,
    ChineseTraditional
};

// What the game asks of the device beyond files and preferences.
class Device {
public:
    using Answer = std::function<void(const std::string&)>;

    virtual ~Device() = default;

    // Each answer comes later on a thread of the device's, never the caller's, so an answer should do no more
    // than store the value for the main thread to poll.
    virtual void GetCode(Answer answer) = 0;
    virtual void GetCountry(Answer answer) = 0;
    virtual void GetPushToken(Answer answer) = 0;

    virtual SystemLanguage Language() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    // Opens the address in the platform's store application (on a desktop: its web browser).
    virtual void OpenStoreLink(const std::string& address) = 0;
    // Ends the application.
    virtual void Quit() = 0;
    // The device reaches the internet through a carrier data network or a local network. True unless a
    // backend knows better, so that stand-ins for other purposes need not answer it.
    virtual bool ReachesInternet() const { return true; }

    // The device start-up installed; throws std::logic_error before that.
    static Device& Instance();
    static void SetInstance(std::unique_ptr<Device> device);
};

} // namespace Platform
