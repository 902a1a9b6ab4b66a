/*
 * Checks JSON parsing, lookup by name and index, and typed reads, which convert between kinds of
 * number but refuse other types. Failures are expected as std::runtime_error, except that TryParse
 * and Find report them through what they return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/Json.h"

using Platform::Json;

TEST(Json, ParsesNestedValuesOfEveryType)
{
    const Json json = Json::Parse(R"({"b": [1, -2, 2.5, "x", true, null, {"k": {}}], "a": 18446744073709551615})");
    const Json& items = json.At("b");
    EXPECT_EQ(items.At(0).AsInt(), 1);
    EXPECT_EQ(items.At(1).AsInt(), -2);
    EXPECT_TRUE(items.At(1).IsInteger());
    EXPECT_DOUBLE_EQ(items.At(2).AsDouble(), 2.5);
    EXPECT_EQ(items.At(2).AsInt(), 2) << "numbers convert";
    EXPECT_EQ(items.At(3).AsString(), "x");
    EXPECT_TRUE(items.At(4).AsBool());
    EXPECT_TRUE(items.At(5).IsNull());
    EXPECT_TRUE(items.At(6).At("k").IsObject());
    // The value is 2^64 - 1, above the largest signed 64-bit number, 9223372036854775807.
    EXPECT_FALSE(json.At("a").IsInteger()) << "beyond the whole numbers kept exactly";
    EXPECT_EQ(json.AsObject().begin()->first, "a") << "members sorted by name";
    EXPECT_EQ(json.StringOr("missing", "fallback"), "fallback");
    EXPECT_EQ(json.Find("missing"), nullptr);
}

TEST(Json, BadTextMissingMembersAndWrongTypesAreErrors)
{
    // The last text is well formed; its 600 nested arrays must be refused for their depth alone.
    for (const std::string& text :
        std::vector<std::string>{"{", "[1,]", "{} extra", "", std::string(600, '[') + std::string(600, ']')}) {
        EXPECT_THROW(Json::Parse(text), std::runtime_error) << text.substr(0, 10);
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);
    }
    const Json json = Json::Parse(R"({"n": 1, "s": "x", "l": []})");
    EXPECT_THROW(json.At("absent"), std::runtime_error);
    EXPECT_THROW(json.At("l").At(0), std::runtime_error);
    EXPECT_THROW(json.At("s").AsInt(), std::runtime_error);
    EXPECT_THROW(json.At("n").AsString(), std::runtime_error);
    // The fallback serves only an absent member; one that is present with another type is an
    // error.
    EXPECT_THROW(json.StringOr("n", ""), std::runtime_error);
    EXPECT_THROW(json.At(std::size_t{0}), std::runtime_error);
}

TEST(Json, AWholeNumberBeyondIntIsAnErrorNotAWrappedValue)
{
    const Json json = Json::Parse(R"({"max": 2147483647, "min": -2147483648, "fraction": -2147483648.5})");
    EXPECT_EQ(json.At("max").AsInt(), 2147483647);
    EXPECT_EQ(json.At("min").AsInt(), -2147483647 - 1);
    // The value lies just below the smallest int but truncates to -2147483648, so the range
    // applies after the fraction is dropped.
    EXPECT_EQ(json.At("fraction").AsInt(), -2147483647 - 1);
    // Wrapping would turn 4294967297, which is 2^32 + 1, into a plausible 1.
    for (const char* text : {"2147483648", "-2147483649", "4294967297", "1e300", "-1e300", "2147483648.0"}) {
        EXPECT_THROW(Json::Parse(text).AsInt(), std::runtime_error) << text;
    }
}
