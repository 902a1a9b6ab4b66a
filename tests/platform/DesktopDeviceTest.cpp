/*
 * Checks the desktop device through its public calls: the answers it gives by callback, the
 * language and country it reads from a locale, the program it starts for a store link, and
 * quitting. Every device is built from a Setup that points at a temporary directory, which is also
 * what carries the device code from one device to the next. Destroying the device is how the tests
 * wait for it, so results are read only after it is gone.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/device/DesktopDevice.h"
#include "tests/support/TempDir.h"

using Platform::DesktopDevice;
using Platform::SystemLanguage;

namespace {

// The locale is passed in explicitly, so the results do not depend on the settings of the machine
// running the tests.
DesktopDevice::Setup setupFor(const TestSupport::TempDir& dir, std::string locale)
{
    DesktopDevice::Setup setup;
    setup.dataDir = dir.Path();
    setup.locale = std::move(locale);
    setup.applicationVersion = "1.2.3";
    return setup;
}

// The "none" values tell a callback that did not run from one that answered with an empty string,
// as the push token's does.
struct Answers {
    std::string code = "none";
    std::string country = "none";
    std::string token = "none";
    std::thread::id thread;
};

// The device finishes every request before it goes away, so the answers are in once it has.
Answers ask(DesktopDevice::Setup setup)
{
    Answers answers;
    {
        // The inner block ends the device's life before the answers are returned. The callbacks
        // write to the answers by reference from another thread, so the answers must be declared
        // outside the block and outlive the device.
        DesktopDevice device(std::move(setup));
        device.GetCode([&](const std::string& code) {
            answers.code = code;
            answers.thread = std::this_thread::get_id();
        });
        device.GetCountry([&](const std::string& country) { answers.country = country; });
        device.GetPushToken([&](const std::string& token) { answers.token = token; });
    }
    return answers;
}

} // namespace

TEST(DesktopDevice, AnswersComeOnTheDevicesThreadAndTheCodeIsKept)
{
    TestSupport::TempDir dir;
    const Answers first = ask(setupFor(dir, "ko_KR.UTF-8"));
    EXPECT_EQ(first.code.size(), 32u);
    EXPECT_EQ(first.code.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(first.thread, std::this_thread::get_id());
    EXPECT_EQ(first.country, "KR");
    EXPECT_EQ(first.token, "");

    // The same directory gives the same code even under another locale, while a fresh directory
    // gives a new one: the code belongs to the data directory.
    EXPECT_EQ(ask(setupFor(dir, "C")).code, first.code);
    TestSupport::TempDir other;
    EXPECT_NE(ask(setupFor(other, "C")).code, first.code);
}

TEST(DesktopDevice, CountryAndLanguageFromTheLocale)
{
    struct Case {
        const char* locale;
        const char* country;
        SystemLanguage language;
    };
    // The country is what stands between the underscore and any dot or @. For Chinese the country
    // also picks the script: CN is simplified, TW and HK traditional. French keeps its country
    // although its language counts as Other, and a locale without an underscore has no country.
    const Case cases[] = {
        {"en_US.UTF-8", "US", SystemLanguage::English},
        {"de_DE.UTF-8@euro", "DE", SystemLanguage::German},
        {"id_ID", "ID", SystemLanguage::Indonesian},
        {"ja_JP.UTF-8", "JP", SystemLanguage::Japanese},
        {"ru_RU.KOI8-R", "RU", SystemLanguage::Russian},
        {"zh_CN.UTF-8", "CN", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", "TW", SystemLanguage::ChineseTraditional},
        {"zh_HK", "HK", SystemLanguage::ChineseTraditional},
        {"fr_FR.UTF-8", "FR", SystemLanguage::Other},
        {"C", "", SystemLanguage::Other},
        {"", "", SystemLanguage::Other},
    };
    TestSupport::TempDir dir;
    for (const auto& c : cases) {
        EXPECT_EQ(ask(setupFor(dir, c.locale)).country, c.country) << c.locale;
        EXPECT_EQ(DesktopDevice(setupFor(dir, c.locale)).Language(), c.language) << c.locale;
    }
}

TEST(DesktopDevice, StoreLinkGoesToTheOpenerAsOneArgumentWithoutAShell)
{
    TestSupport::TempDir dir;
    const auto opener = dir / "opener";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/opened\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // The address holds characters a shell would act on: an ampersand, a semicolon and two forms
    // of command substitution, which would create files if they were run.
    const std::string address = "https://store.example/app?id=1&x=$(touch pwned);`touch pwned2`";
    {
        auto setup = setupFor(dir, "C");
        setup.opener = opener.string();
        // The device is a temporary too: it is destroyed at the end of this statement, and so
        // finishes the request before the file is read.
        DesktopDevice(std::move(setup)).OpenStoreLink(address);
    }
    std::ifstream opened(dir / "opened");
    std::string line;
    std::getline(opened, line);
    // The leading 1 is the argument count, which shows that the address was not split; the rest
    // must match it character for character.
    EXPECT_EQ(line, "1|" + address);
    // Looked for in both places, since a command could have run in the opener's directory or in
    // the test's own.
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));

    // A phone's store link has nothing to open it here.
    std::filesystem::remove(dir / "opened");
    {
        auto setup = setupFor(dir, "C");
        setup.opener = opener.string();
        DesktopDevice(std::move(setup)).OpenStoreLink("market://details?id=com.valorkeep.game");
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "opened"));
}

TEST(DesktopDevice, QuitRunsTheInstalledHandlerAndVersionComesFromSetup)
{
    TestSupport::TempDir dir;
    int quits = 0;
    auto setup = setupFor(dir, "C");
    setup.quit = [&] { ++quits; };
    DesktopDevice device(std::move(setup));
    device.Quit();
    // Read straight after the call, so Quit has to run the handler before it returns.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(device.ApplicationVersion(), "1.2.3");
}
