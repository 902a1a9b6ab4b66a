#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/config/Settings.h"
#include "tests/support/TempDir.h"

using Platform::Settings;

TEST(Settings, DefaultsAreTheShippedSettingsFile)
{
    const char* source = std::getenv("VK_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "VK_SOURCE_DIR is not set; run the tests through ctest";
    Settings shipped;
    shipped.MergeFile(std::filesystem::path(source) / "config/settings.json");
    EXPECT_EQ(Settings::Defaults().Values(), shipped.Values());
    EXPECT_EQ(Settings::Defaults().GetString("app.name"), "valorkeep");
}

TEST(Settings, FileAndArgumentsOverrideDefaultsDeeply)
{
    TestSupport::TempDir dir;
    std::ofstream(dir / "s.json") << R"({"app": {"version": "9"}, "time": {"servers": ["a", "b"]}})";
    Settings s(Platform::Json::Parse(R"({"app": {"name": "x", "version": "1"}})"));
    s.MergeFile(dir / "s.json");
    s.SetFromArgument("net.retries=3");
    s.SetFromArgument("net.host=example.test");

    EXPECT_EQ(s.GetString("app.name"), "x");
    EXPECT_EQ(s.GetString("app.version"), "9");
    EXPECT_EQ(s.GetStringList("time.servers"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(s.GetInt("net.retries"), 3);
    EXPECT_EQ(s.GetString("net.host"), "example.test");
}

TEST(Settings, MissingOrMistypedKeysAndBadFilesAreErrors)
{
    TestSupport::TempDir dir;
    std::ofstream(dir / "bad.json") << "{ not json";
    Settings s(Platform::Json::Parse(R"({"n": 1})"));

    EXPECT_FALSE(s.Has("m.x"));
    EXPECT_THROW(s.GetString("m.x"), std::runtime_error);
    EXPECT_THROW(s.GetString("n"), std::runtime_error);
    EXPECT_THROW(s.MergeFile(dir / "bad.json"), std::runtime_error);
    EXPECT_THROW(s.MergeFile(dir / "absent.json"), std::runtime_error);
    EXPECT_THROW(s.SetFromArgument("novalue"), std::runtime_error);
}
