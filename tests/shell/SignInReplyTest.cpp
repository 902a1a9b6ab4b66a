/*
 * Reads sign-in replies from a table of JSON texts and compares all the fields of the result,
 * including the list of names that could not be read. A row's failure is reported with its reply
 * text.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/QMJson.h"
#include "shell/SignInReply.h"

using Shell::SignInReply;

TEST(SignInReplyTest, EachValueIsReadOnItsOwnAndOneOfTheWrongKindIsLeftOutAndNamed)
{
    struct Case {
        const char* reply;
        std::optional<std::string> uuid;
        std::optional<std::int64_t> time;
        bool purchased;
        std::optional<int> admob;
        std::optional<bool> bigBannerStartUp;
        std::vector<std::string> unreadable;
    };
    // A missing value stays empty and is not named as unreadable; a value that is present but
    // unusable is both left out and named. A time in quotes still counts as a number, 5000000000
    // does not fit the int of the admob field, and an empty uuid is unusable. Purchased has no
    // empty state, so "lots" leaves it false and shows up in the list alone.
    const Case cases[] = {
        {R"({"uuid":"E8DE4991","time":1798427058,"purchased":1,"admob_ingame_for_free_user":300,
            "bigbanner_startup_for_free_user":1})",
            "E8DE4991", 1798427058, true, 300, true, {}},
        {R"({"time":"1798427058","purchased":0})", std::nullopt, 1798427058, false, std::nullopt, std::nullopt, {}},
        // A wrong kind early in the reply no longer hides the values after it.
        {R"({"uuid":{"id":1},"time":[5],"purchased":"lots","admob_ingame_for_free_user":5000000000,
            "bigbanner_startup_for_free_user":0})",
            std::nullopt, std::nullopt, false, std::nullopt, false,
            {"uuid", "time", "purchased", "admob_ingame_for_free_user"}},
        {R"({"uuid":""})", std::nullopt, std::nullopt, false, std::nullopt, std::nullopt, {"uuid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const auto json = QMModel::QMJson::ParseJson(c.reply);
        ASSERT_TRUE(json);
        const SignInReply read = SignInReply::Read(*json);
        EXPECT_EQ(read.Uuid, c.uuid);
        EXPECT_EQ(read.Time, c.time);
        EXPECT_EQ(read.Purchased, c.purchased);
        EXPECT_EQ(read.Timings.AdmobTimeInGame, c.admob);
        EXPECT_EQ(read.Timings.BigBannerStartUp, c.bigBannerStartUp);
        EXPECT_EQ(read.Unreadable, c.unreadable);
    }
}
