// The settings file (--config) and the --set values are outside input: any text must merge or be refused with an
// error, and settings that pass the check against the build's own must answer every getter the game reads them
// with.
// Input: a settings file's text; after a NUL byte, one --set value a line.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/config/Settings.h"

namespace {

const Platform::Settings& build()
{
    static const Platform::Settings defaults = Platform::Settings::Defaults();
    return defaults;
}

// Every setting the build has answers the getter of the build's type; a setting the check took that the game
// cannot read would throw mid-game.
void readEvery(const Platform::Settings& settings, const Platform::Json& expected, const std::string& key)
{
    if (expected.IsObject()) {
        for (const auto& [name, member] : expected.AsObject()) {
            readEvery(settings, member, key.empty() ? name : key + "." + name);
        }
    } else if (expected.IsString()) {
        settings.GetString(key);
    } else if (expected.IsBool()) {
        settings.GetBool(key);
    } else if (expected.IsInteger()) {
        settings.GetInt(key);
    } else if (expected.IsNumber()) {
        settings.GetDouble(key);
    } else if (expected.IsArray() && !expected.AsArray().empty() && expected.AsArray().front().IsString()) {
        settings.GetStringList(key);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view file = input.substr(0, split);
    Platform::Settings settings = build();
    try {
        if (!file.empty()) {
            settings.MergeText(file, "fuzz.json");
        }
        if (split != std::string_view::npos) {
            std::string_view assignments = input.substr(split + 1);
            while (!assignments.empty()) {
                const std::size_t end = assignments.find('\n');
                settings.SetFromArgument(assignments.substr(0, end));
                assignments = end == std::string_view::npos ? std::string_view() : assignments.substr(end + 1);
            }
        }
        settings.CheckAgainst(build());
    } catch (const std::runtime_error&) {
        return 0;
    }
    try {
        readEvery(settings, build().Values(), "");
    } catch (const std::runtime_error&) {
        __builtin_trap();
    }
    return 0;
}
