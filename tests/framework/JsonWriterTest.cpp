/*
 * Builds small documents through the writer's calls and compares the whole text, so order,
 * separators and escapes are checked together. Misuse must end in an exception: a logic error for
 * a call out of place, an invalid argument for bytes that are not UTF-8.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "framework/model/JsonWriter.h"

using QMModel::JsonWriter;

TEST(JsonWriter, WritesCompactTextInTheOrderGivenWithNesting)
{
    JsonWriter json;
    json.StartObject();
    json.WritePropertyName("b");
    // The magnitude is 2^53 + 1, which a double cannot hold, so a writer that went through
    // floating point would print another last digit.
    json.WriteValue(std::int64_t{-9007199254740993});
    json.WritePropertyName("a");
    json.StartArray();
    json.WriteValue(std::int64_t{1});
    json.StartObject();
    json.EndObject();
    json.WriteValue("x");
    json.EndArray();
    json.WritePropertyName("c");
    json.StartObject();
    json.WritePropertyName("d");
    json.WriteValue("");
    json.EndObject();
    json.EndObject();
    EXPECT_EQ(json.Text(), R"({"b":-9007199254740993,"a":[1,{},"x"],"c":{"d":""}})");
}

TEST(JsonWriter, EscapesQuotesBackslashesAndControlsAndKeepsUtf8)
{
    JsonWriter json;
    json.StartObject();
    json.WritePropertyName("키\"");
    json.WriteValue("a\\b\n\t\x01\x1f/é");
    json.EndObject();
    EXPECT_EQ(json.Text(), "{\"키\\\"\":\"a\\\\b\\n\\t\\u0001\\u001f/é\"}");
}

TEST(JsonWriter, RefusesMisuseAndTextsThatAreNotUtf8)
{
    // Each step gets a fresh writer with one object still open.
    const auto inObject = [](auto&& step) {
        JsonWriter json;
        json.StartObject();
        step(json);
    };
    EXPECT_THROW(inObject([](JsonWriter& j) { j.WriteValue("no name"); }), std::logic_error);
    EXPECT_THROW(inObject([](JsonWriter& j) { j.EndArray(); }), std::logic_error);
    EXPECT_THROW(inObject([](JsonWriter& j) { (void)j.Text(); }), std::logic_error);
    EXPECT_THROW(inObject([](JsonWriter& j) {
        j.WritePropertyName("a");
        j.EndObject();
    }),
        std::logic_error);
    // In turn: a byte UTF-8 never uses, an overlong slash, an encoded surrogate, and a three-byte
    // sequence cut after two.
    for (const std::string bad : {"\xff", "\xc0\xaf", "\xed\xa0\x80", "\xe2\x82"}) {
        EXPECT_THROW(inObject([&](JsonWriter& j) { j.WritePropertyName(bad); }), std::invalid_argument) << bad;
    }
}
