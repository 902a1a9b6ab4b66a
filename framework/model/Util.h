#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/random/Random.h"

namespace QMModel {

// A value of the JSON readers: 32- or 64-bit integers, doubles, texts, nested maps and lists.
struct JsonValue;
using JsonMap = std::map<std::string, JsonValue>;
using JsonList = std::vector<JsonValue>;
struct JsonValue {
    std::variant<std::int32_t, std::int64_t, double, std::string, JsonMap, JsonList> value;
};

// Small shared functions.
class Util {
public:
    // The player's id before the game server gave one.
    static constexpr std::string_view UnknownPlayerId = "unknown";

    // Local wall-clock milliseconds; jumps when the user changes the clock or the time zone.
    static std::int64_t GetTickCount();
    // Milliseconds from `since`, an earlier GetTickCount, to now. When the clock was set back before `since` the
    // result is the largest int64, so that a throttle counts as run out instead of stalling.
    static std::int64_t TicksSince(std::int64_t since);

    // The player's id as the primary saved record holds it; "unknown" until the game server gave one.
    static std::string GetUniqueID();
    static bool HasUniqueID();
    // Keeps the id and saves the game at once.
    static void SetUUID(const std::string& uuid);

    // MD5 of the UTF-8 bytes, as 32 lower-case hexadecimal digits.
    static std::string MD5(std::string_view text);

    // The text must start with an object ("Not start with object" otherwise); nesting is kept, booleans and
    // nulls are dropped, a key twice in one object fails. Reading ends with the first object.
    static JsonMap ParseJson2(std::string_view text);
    // Every number and text of the whole text, at any depth, under the last property name read before it;
    // a name met twice anywhere fails.
    static JsonMap parseJson(std::string_view text);

    // n times: swap the items at two independent uniform draws in [0, n). Not every order is equally likely;
    // the draws are part of the game's random sequence, so keep them as they are.
    template <class List> static void Shuffle(List& list)
    {
        const int n = static_cast<int>(list.size());
        auto& random = Platform::Random::Instance();
        for (int i = 0; i < n; ++i) {
            const int a = random.Range(0, n);
            const int b = random.Range(0, n);
            using std::swap;
            swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
        }
    }
};

} // namespace QMModel
