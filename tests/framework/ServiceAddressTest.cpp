/*
 * Settles which base addresses are accepted and how a base is read from the settings. Check judges
 * a single text, Base fetches a setting and trims it, and CheckAll reports a bad setting by name.
 * The second test edits the process-wide settings and has to put them back.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "framework/model/ServiceAddress.h"
#include "platform/config/Settings.h"

using QMModel::ServiceAddress;

TEST(ServiceAddress, OnlyAFullHttpOrHttpsBaseIsAccepted)
{
    // 65535 is the highest port accepted; 0 and 65536 fail below.
    for (const char* good : {"http://127.0.0.1:8080", "https://game.example", "https://game.example/api/",
             "http://[::1]:80", "https://a.b:65535/x"}) {
        EXPECT_NO_THROW(ServiceAddress::Check(good)) << good;
    }
    // The scheme is matched in lower case, and a user, query, fragment or space is refused.
    for (const char* bad : {"", "game.example", "ftp://game.example", "https://", "https://:80", "http://a:0",
             "http://a:65536", "http://a:8x", "http://a:", "https://a b", "https://a/?q=1", "https://a/#f",
             "https://user:pw@a", "HTTPS://a"}) {
        EXPECT_THROW(ServiceAddress::Check(bad), std::invalid_argument) << bad;
    }
}

TEST(ServiceAddress, TheBaseComesFromItsSettingWithoutATrailingSlash)
{
    auto& settings = Platform::Settings::Instance();
    // A full copy, put back at the end so that later tests see the settings unchanged.
    const Platform::Settings saved = settings;
    // Both slashes at the end must go, not just one.
    settings.Set(ServiceAddress::Game, "https://game.example/api//");
    EXPECT_EQ(ServiceAddress::Base(ServiceAddress::Game), "https://game.example/api");
    settings.Set(ServiceAddress::Cloud, "cloud.example");
    try {
        ServiceAddress::CheckAll();
        ADD_FAILURE() << "accepted a base without a scheme";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
            "Setting services.cloud = 'cloud.example' is not a service address: it must start with http:// or https://");
    }
    settings = saved;
    EXPECT_NO_THROW(ServiceAddress::CheckAll());
}
