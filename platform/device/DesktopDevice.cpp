/*
 * Answers questions about the device from its setup, the system and a small file, and hands slow
 * work to one worker thread. Code, country and push-token requests and web links become tasks on a
 * queue that the worker runs in the order they were posted, while the language, network and quit
 * calls run on the caller's thread. The mutex guards the queue and the stopping flag; the setup is
 * const, so both sides read it without a lock.
 */
#include "platform/device/DesktopDevice.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <string_view>
#include <system_error>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/crypto/Crypto.h"
#include "platform/files/LocalFileSystem.h"
#include "platform/log/Log.h"

// POSIX leaves this declaration to the program; through it the opener inherits the environment of
// this process.
extern char** environ;

namespace Platform {
namespace {

constexpr const char* kCodeFile = "device-code";

// "zh_TW.UTF-8@cjk" -> language "zh", territory "TW".
struct LocaleName {
    std::string_view language;
    std::string_view territory;
};

LocaleName parseLocale(std::string_view locale)
{
    locale = locale.substr(0, locale.find_first_of(".@"));
    const auto underscore = locale.find('_');
    // A name such as "C" or "de" has no territory, and the empty view says so.
    if (underscore == std::string_view::npos) {
        return {locale, {}};
    }
    return {locale.substr(0, underscore), locale.substr(underscore + 1)};
}

std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

// The worker starts inside the initializer list and uses the mutex, the queue and the flag at
// once, so m_thread must stay the last member declared.
DesktopDevice::DesktopDevice(Setup setup)
    : m_setup(std::move(setup))
    , m_thread([this] { run(); })
{
}

DesktopDevice::~DesktopDevice()
{
    {
        // Set under the lock, so the worker cannot miss it between testing its wait condition and
        // falling asleep. The join below also waits for the tasks still queued, a running opener
        // included.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

std::string DesktopDevice::LocaleFromEnvironment()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

void DesktopDevice::post(std::function<void()> task)
{
    {
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void DesktopDevice::run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            // The wait ends with an empty queue only when stopping, so this is the way out of the
            // loop once all tasks are done.
            if (m_tasks.empty()) {
                return;
            }
            // Taken out under the lock but run after its release, so a task may post another
            // without a deadlock and callers of post do not wait for it to finish.
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        // An exception that left the thread's function would end the process. Here it costs one
        // task, whose answer may then not come, and the loop goes on.
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
}

// A file with nothing but white space counts as missing and is written anew. This runs only on the
// worker, so two requests cannot make two codes: the second reads what the first stored.
std::string DesktopDevice::readOrMakeCode() const
{
    LocalFileSystem files(m_setup.dataDir);
    if (files.Exists(kCodeFile)) {
        const Bytes stored = files.Read(kCodeFile);
        const std::string_view code = trim({reinterpret_cast<const char*>(stored.data()), stored.size()});
        if (!code.empty()) {
            return std::string(code);
        }
    }
    std::random_device entropy;
    std::array<std::uint8_t, 16> random{};
    for (auto& byte : random) {
        // Keeps the low 8 bits of each draw; the 16 bytes become a code of 32 hex digits.
        byte = static_cast<std::uint8_t>(entropy());
    }
    std::string code = Crypto::Hex(random);
    // Stored before it is returned: if the write throws, no code is handed out.
    files.WriteDurably(kCodeFile, Crypto::AsBytes(code));
    return code;
}

void DesktopDevice::GetCode(Answer answer)
{
    post([this, answer = std::move(answer)] { answer(readOrMakeCode()); });
}

void DesktopDevice::GetCountry(Answer answer)
{
    // "en_US.UTF-8" answers "US"; a locale without a territory answers an empty text.
    post([this, answer = std::move(answer)] { answer(std::string(parseLocale(m_setup.locale).territory)); });
}

void DesktopDevice::GetPushToken(Answer answer)
{
    // Even this fixed answer goes through the queue, so it arrives on the device's thread like the
    // others.
    post([answer = std::move(answer)] { answer(std::string()); });
}

SystemLanguage DesktopDevice::Language() const
{
    const LocaleName name = parseLocale(m_setup.locale);
    const std::string_view language = name.language;
    // "zh_HK" is traditional, while "zh_CN" and a bare "zh" are simplified.
    if (language == "zh") {
        const bool traditional = name.territory == "TW" || name.territory == "HK" || name.territory == "MO";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    static constexpr std::pair<std::string_view, SystemLanguage> languages[] = {
        {"en", SystemLanguage::English},
        {"de", SystemLanguage::German},
        {"id", SystemLanguage::Indonesian},
        {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},
        {"ru", SystemLanguage::Russian},
    };
    for (const auto& [code, value] : languages) {
        if (language == code) {
            return value;
        }
    }
    return SystemLanguage::Other;
}

void DesktopDevice::OpenStoreLink(const std::string& address)
{
    // A desktop has no store application: a store link of a phone's (market://) would go to whatever handles the
    // scheme, so only web pages are opened.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Info("No store application on this desktop for " + address);
        return;
    }
    // Spawned and reaped on the device's thread, so a slow opener never holds up a frame.
    post([this, address] {
        // Copies, because argv needs writable strings and both the setup and the captured address
        // are const here.
        std::string program = m_setup.opener;
        std::string argument = address;
        char* argv[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        const int spawned = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
        // posix_spawnp returns the error number itself, so errno is not consulted.
        if (spawned != 0) {
            Log::Warning("Cannot open " + address + ": " + std::error_code(spawned, std::generic_category()).message());
            return;
        }
        int status = 0;
        // A signal can interrupt the wait, so it is repeated; without it the finished child would
        // stay behind as a zombie.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
        // The exit status has a meaning only after a normal exit, so that is tested first; a child
        // ended by a signal counts as failed.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Log::Warning("The URL opener failed for " + address);
        }
    });
}

bool DesktopDevice::ReachesInternet() const
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return false;
    }
    bool reaches = false;
    for (const ifaddrs* entry = list; entry != nullptr && !reaches; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
        // An interface entry can come without an address, and its pointer is then null.
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        reaches = up && (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(list);
    return reaches;
}

void DesktopDevice::Quit()
{
    // The callback may return, and then Quit returns too; the std::exit path below does not.
    if (m_setup.quit) {
        m_setup.quit();
        return;
    }
    Log::Info("Quit");
    std::exit(0);
}

} // namespace Platform
