/*
 * Checks how settings are layered and validated. Values start from a JSON tree, files and then
 * key=value arguments are laid over it, and CheckAgainst compares the result with the build's own
 * settings for unknown keys and wrong types. Setting an argument does not validate it; a bad key
 * or type is reported only by that later check.
 */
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
    // Compares the whole trees, so a key or value changed in only one of the two places fails
    // here.
    EXPECT_EQ(Settings::Defaults().Values(), shipped.Values());
    EXPECT_EQ(Settings::Defaults().GetString("app.name"), "valorkeep");
}

TEST(Settings, FileAndArgumentsOverrideDefaultsDeeply)
{
    TestSupport::TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // MergeFile reads it.
    std::ofstream(dir / "s.json") << R"({"app": {"version": "9"}, "time": {"servers": ["a", "b"]}})";
    Settings s(Platform::Json::Parse(R"({"app": {"name": "x", "version": "1"}})"));
    s.MergeFile(dir / "s.json");
    // The starting tree has no "net" object, so the dotted path has to create it. The value 3 is
    // read as a number, while example.test is kept as text.
    s.SetFromArgument("net.retries=3");
    s.SetFromArgument("net.host=example.test");

    // The file's "app" object holds only a version; the name survives because objects are merged
    // key by key, not replaced.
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
    // The key exists but holds the number 1, which is not converted to text.
    EXPECT_THROW(s.GetString("n"), std::runtime_error);
    EXPECT_THROW(s.MergeFile(dir / "bad.json"), std::runtime_error);
    EXPECT_THROW(s.MergeFile(dir / "absent.json"), std::runtime_error);
    EXPECT_THROW(s.SetFromArgument("novalue"), std::runtime_error);
}

TEST(Settings, OnlyTheBuildsKeysInTheBuildsTypesPassTheCheck)
{
    // Each value here sets a rule by its type and sign: 123 makes time.port a whole number that
    // refuses negatives, -1 lets salt be negative, and 1.5 lets time.scale take whole or
    // fractional numbers. New names are accepted under fonts.faces, but their entries must have
    // the shape of those under A.
    const Settings build(Platform::Json::Parse(R"({"time": {"port": 123, "servers": ["a"], "scale": 1.5},
        "ui": {"on": true, "layers": ["Default"]}, "fonts": {"default": "A", "faces": {"A": [{"file": "a.ttf"}]}},
        "salt": -1})"));
    struct Case {
        const char* assignment;
        const char* error; // empty: passes
    };
    const Case cases[] = {
        {"time.port=124", ""},
        {"time.servers=[\"b\", \"c\"]", ""},
        {"time.scale=2", ""},
        {"fonts.default=5", ""}, // a text setting takes the value as text
        {"fonts.faces={\"B\": [{\"file\": \"b.ttf\"}]}", ""},
        {"salt=-5", ""},
        {"foo.bar=1", "Unknown setting foo.bar"},
        {"time.port=-5", "Setting time.port must not be negative"},
        {"time.port=1.5", "Setting time.port must be a whole number"},
        {"time.scale=fast", "Setting time.scale must be a number"},
        {"time.servers=[1]", "Setting time.servers[0] must be a text"},
        {"ui.layers=5", "Setting ui.layers must be a list"},
        {"ui.on=1", "Setting ui.on must be true or false"},
        {"fonts=5", "Setting fonts must be an object"},
        {"fonts.faces={\"B\": [{\"file\": 7}]}", "Setting fonts.faces.B[0].file must be a text"},
        {"fonts.faces.A=[{\"size\": 7}]", "Unknown setting fonts.faces.A[0].size"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new copy, so an earlier assignment cannot cause or hide an
        // error.
        Settings s = build;
        s.SetFromArgument(c.assignment);
        if (*c.error == '\0') {
            EXPECT_NO_THROW(s.CheckAgainst(build)) << c.assignment;
            continue;
        }
        try {
            s.CheckAgainst(build);
            // Reached only when the check did not throw, which would otherwise let a missing error
            // go unnoticed.
            ADD_FAILURE() << c.assignment << " passed";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.assignment;
        }
    }
    EXPECT_EQ(Settings(build).GetString("fonts.default"), "A");
    Settings text = build;
    text.SetFromArgument("fonts.default=5");
    // The 5 that passed the check as a text setting must also read back as text, not as a number.
    EXPECT_EQ(text.GetString("fonts.default"), "5");
}
