/*
 * Pins down how a JSON text becomes a QMJson and how its getters answer for present, missing and
 * wrongly typed names. ParseJson takes the whole text and gives an owned object or null, so the
 * tests that go on to ask getters mostly assert the result first. From there GetJson and GetList
 * lead to nested values that stay owned by the parsed object, while GetString, GetInt32 and
 * GetInt64 convert on request and throw when a value cannot be converted.
 */
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/QMJson.h"

using QMModel::QMJson;

TEST(QMJson, ReadsNumbersTextsObjectsAndListsAndSkipsBooleansAndNulls)
{
    const std::string text = R"({"uuid":"abc","time":1700000000123,"n":7,"rate":2.5,"flag":true,"none":null,
        "banner":{"on":1,"text":"hi"},"keys":[1,"two",3.5,false,null,[4],{"k":5}]})";
    const auto json = QMJson::ParseJson(text);
    ASSERT_TRUE(json);

    // Eight names are written, but the boolean and the null are dropped while parsing, which
    // leaves six.
    EXPECT_EQ(json->size(), 6);
    EXPECT_FALSE(json->HasKey("flag"));
    EXPECT_FALSE(json->HasKey("none"));
    EXPECT_EQ(json->OriginString(), text);
    EXPECT_EQ(json->Properties().front().first, "uuid");
    EXPECT_EQ(json->Properties().back().first, "keys");

    EXPECT_EQ(json->GetString("uuid"), "abc");
    EXPECT_EQ(json->GetString("time"), "1700000000123");
    EXPECT_EQ(json->GetString("rate"), "2.5");
    EXPECT_EQ(json->GetInt32("n"), 7);
    // 1700000000123 is above 2147483647, so the number is refused rather than cut to 32 bits,
    // although its text above comes out in full.
    EXPECT_THROW(json->GetInt32("time"), std::out_of_range);

    const QMJson* banner = json->GetJson("banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetInt32("on"), 1);
    EXPECT_EQ(banner->GetString("text"), "hi");
    // Only the outermost object keeps the text it was parsed from; a nested one answers with an
    // empty string.
    EXPECT_EQ(banner->OriginString(), "");

    const QMJson::List* keys = json->GetList("keys");
    ASSERT_NE(keys, nullptr);
    // Seven elements are written and false and null are dropped, so the later ones move up: [4]
    // goes from position 5 to 3 and the object from 6 to 4.
    ASSERT_EQ(keys->Items.size(), 5u);
    // std::get throws when the variant holds another type, so these lines check the kind chosen
    // for each element as well as its value. A number without a fraction is kept as an integer,
    // 3.5 as a double.
    EXPECT_EQ(std::get<std::int32_t>(keys->Items[0]), 1);
    EXPECT_EQ(std::get<std::string>(keys->Items[1]), "two");
    EXPECT_EQ(std::get<double>(keys->Items[2]), 3.5);
    EXPECT_EQ(std::get<std::unique_ptr<QMJson::List>>(keys->Items[3])->Items.size(), 1u);
    EXPECT_EQ(std::get<std::unique_ptr<QMJson>>(keys->Items[4])->GetInt32("k"), 5);
}

TEST(QMJson, AnythingButOneObjectWithDistinctNamesGivesNone)
{
    // The cases run from blank texts and other top-level kinds through cut-off objects and a
    // trailing comma to repeated names, which are refused in a nested object too, even when the
    // two values differ in kind. The last case is balanced and has one name, so its 300 nested
    // lists are what refuses it.
    for (const std::string& text : std::vector<std::string>{"", "   ", "[1,2]", "[{}]", R"("text")", "5", "true",
             "null", R"({"a":)", R"({"a":1)", R"({"a":1,})", R"({"a":1,"a":2})", R"({"o":{"k":1,"k":[2]}})",
             R"({"a":1e999})", "{\"a\":\"\\ud800\"}", std::string(300, '[') + std::string(300, ']'),
             "{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}"}) {
        EXPECT_EQ(QMJson::ParseJson(text), nullptr) << text.substr(0, 40);
    }
}

TEST(QMJson, TextAfterTheObjectIsNotReadAndSkippedValuesHoldNoName)
{
    // Reading stops at the brace that closes the first object. What follows would be neither valid
    // JSON nor a distinct name if it were read.
    const auto json = QMJson::ParseJson(R"({"a":1} {"a": trailing garbage)");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->GetInt32("a"), 1);
    // An empty object is a valid result of size 0, unlike an empty text, which gives null.
    EXPECT_EQ(QMJson::ParseJson("{}")->size(), 0);
    // A skipped boolean never held the name, so the later number is no repeat.
    EXPECT_EQ(QMJson::ParseJson(R"({"a":true,"a":2})")->GetInt32("a"), 2);
}

TEST(QMJson, MissingKeysHaveDefaultsAndWrongKindsAreNone)
{
    const auto json = QMJson::ParseJson(R"({"t":"x","o":{},"l":[]})");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->GetInt32("missing"), -1);
    EXPECT_EQ(json->GetString("missing"), "");
    // A missing object comes back as an empty one, so calls can be chained, whereas a missing list
    // is null. Null from GetJson therefore points to a name that is present with another kind, as
    // with "t" below.
    ASSERT_NE(json->GetJson("missing"), nullptr);
    EXPECT_EQ(json->GetJson("missing")->size(), 0);
    EXPECT_EQ(json->GetList("missing"), nullptr);
    EXPECT_EQ(json->GetJson("t"), nullptr);
    EXPECT_EQ(json->GetList("o"), nullptr);
    EXPECT_NE(json->GetList("l"), nullptr);
    EXPECT_THROW(json->GetString("o"), std::invalid_argument);
}

TEST(QMJson, GetInt32ConvertsRoundingHalvesToEven)
{
    const auto json = QMJson::ParseJson(R"({"a":2.5,"b":3.5,"c":-2.5,"d":2147483647.4,"e":"42","f":" -7 ","g":"+9",
        "big":2147483647.5,"huge":3000000000,"neg":-2147483648,"word":"x","sign":"+-1","o":{},"l":[1]})");
    ASSERT_TRUE(json);
    // A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(json->GetInt32("a"), 2);
    EXPECT_EQ(json->GetInt32("b"), 4);
    EXPECT_EQ(json->GetInt32("c"), -2);
    // The range is judged after rounding: 2147483647.4 rounds down to the largest value and fits,
    // while "big" ends in .5, rounds up to 2147483648 and throws.
    EXPECT_EQ(json->GetInt32("d"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(json->GetInt32("e"), 42);
    // Text is converted too, with blanks around it and a single leading sign allowed; "+-1" has
    // two signs and is refused.
    EXPECT_EQ(json->GetInt32("f"), -7);
    EXPECT_EQ(json->GetInt32("g"), 9);
    EXPECT_EQ(json->GetInt32("neg"), std::numeric_limits<std::int32_t>::min());
    EXPECT_THROW(json->GetInt32("big"), std::out_of_range);
    EXPECT_THROW(json->GetInt32("huge"), std::out_of_range);
    EXPECT_THROW(json->GetInt32("word"), std::invalid_argument);
    EXPECT_THROW(json->GetInt32("sign"), std::invalid_argument);
    EXPECT_THROW(json->GetInt32("o"), std::invalid_argument);
    EXPECT_THROW(json->GetInt32("l"), std::invalid_argument);
}

// The sign-in's clock is read in 64 bits, so it still works after 2038.
TEST(QMJson, GetInt64ReadsTimesBeyondInt32)
{
    const auto json = QMJson::ParseJson(
        R"({"late":4102444800,"small":5,"text":"4102444800","rate":2.5,"over":1e19,"word":"x","o":{}})");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->GetInt64("late"), 4102444800);
    EXPECT_EQ(json->GetInt64("small"), 5);
    EXPECT_EQ(json->GetInt64("text"), 4102444800);
    EXPECT_EQ(json->GetInt64("rate"), 2);
    EXPECT_EQ(json->GetInt64("missing"), -1);
    // 1e19 is above the 64-bit limit of about 9.22e18, so it is out of range here as well.
    EXPECT_THROW(json->GetInt64("over"), std::out_of_range);
    EXPECT_THROW(json->GetInt64("word"), std::invalid_argument);
    EXPECT_THROW(json->GetInt64("o"), std::invalid_argument);
}
