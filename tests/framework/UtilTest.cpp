/*
 * Covers helpers for time, hashing, JSON, shuffling, retries and the player id. The clock and the
 * random source are process-wide, so a test that needs a fixed one installs it with SetInstance
 * and passes nullptr at the end, to keep it from later tests. Of the two JSON readers, ParseJson2
 * keeps the nesting while parseJson puts all values into one flat map, and their rules on
 * duplicates and trailing text differ accordingly.
 */
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/TrySafe.h"
#include "framework/model/Util.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/time/ManualClock.h"
#include "tests/support/FakePlayerRecord.h"
#include "tests/support/LogCapture.h"

using namespace QMModel;

TEST(Util, TickCountFollowsTheWallClockAndASetBackClockCountsAsElapsed)
{
    auto manual = std::make_unique<Platform::ManualClock>(5000000);
    // Taken before the pointer is moved away, because the test still has to set the time; it must
    // not be used once the instance is replaced.
    auto& clock = *manual;
    Platform::Clock::SetInstance(std::move(manual));
    const std::int64_t start = Util::GetTickCount();
    EXPECT_EQ(start, 5000000);
    clock.AdvanceMilliseconds(1500);
    EXPECT_EQ(Util::TicksSince(start), 1500);
    clock.SetWall(start - 3600 * 1000);
    // The plain difference would be -3600000. The largest value comes back instead, so a check for
    // enough time having passed succeeds.
    EXPECT_EQ(Util::TicksSince(start), std::numeric_limits<std::int64_t>::max());
    Platform::Clock::SetInstance(nullptr);
}

TEST(Util, Md5IsLowerCaseHexOfTheUtf8Bytes)
{
    EXPECT_EQ(Util::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Util::MD5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Util::MD5("\xED\x95\x9C").size(), 32u);
}

TEST(Util, ParseJson2KeepsNestingAndDropsBooleansAndNulls)
{
    const JsonMap map = Util::ParseJson2(
        R"({"n": 5, "big": 5000000000, "neg": -3, "d": 1.5, "s": "x", "t": true, "z": null,
            "o": {"k": "v"}, "l": [1, "a", [2], {"m": 3}, false]} trailing text is never read)");
    EXPECT_EQ(std::get<std::int32_t>(map.at("n").value), 5);
    // Too big for 32 bits, whose maximum is 2147483647, so the number comes back as 64-bit; a
    // reader has to ask for the type the value's size leads to.
    EXPECT_EQ(std::get<std::int64_t>(map.at("big").value), 5000000000);
    EXPECT_EQ(std::get<std::int32_t>(map.at("neg").value), -3);
    EXPECT_EQ(std::get<double>(map.at("d").value), 1.5);
    EXPECT_EQ(std::get<std::string>(map.at("s").value), "x");
    EXPECT_EQ(map.count("t"), 0u);
    EXPECT_EQ(map.count("z"), 0u);
    EXPECT_EQ(std::get<std::string>(std::get<JsonMap>(map.at("o").value).at("k").value), "v");
    const auto& list = std::get<JsonList>(map.at("l").value);
    // The text has five elements. The false is dropped from the list just as booleans are from a
    // map, so positions in the result can differ from those in the text.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(std::get<std::int32_t>(std::get<JsonList>(list[2].value)[0].value), 2);
    EXPECT_EQ(std::get<std::int32_t>(std::get<JsonMap>(list[3].value).at("m").value), 3);
}

TEST(Util, ParseJson2Failures)
{
    for (const char* notObject : {"[1, 2]", "5", "\"text\"", "true", ""}) {
        // Caught by hand because the message is checked too; ADD_FAILURE reports input that was
        // accepted.
        try {
            Util::ParseJson2(notObject);
            ADD_FAILURE() << notObject;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Not start with object") << notObject;
        }
    }
    EXPECT_THROW(Util::ParseJson2(R"({"a": 1, "a": 2})"), std::runtime_error);
    EXPECT_THROW(Util::ParseJson2(R"({"a": [1, 2)"), std::runtime_error);
    // The same name is refused twice in one object, but allowed at different depths.
    EXPECT_NO_THROW(Util::ParseJson2(R"({"a": {"a": 1}})"));
}

TEST(Util, ParseJsonFlattensEveryValueUnderItsLastName)
{
    const JsonMap map = Util::parseJson(R"({"rank": 3, "user": {"name": "kim", "score": 9.5, "ok": true},
        "list": [{"floor": 12}], "one": ["only"]})");
    // rank, name, score, floor and one. The containers user and list leave no entry of their own,
    // and the boolean is dropped.
    EXPECT_EQ(map.size(), 5u);
    EXPECT_EQ(std::get<std::int32_t>(map.at("rank").value), 3);
    EXPECT_EQ(std::get<std::string>(map.at("name").value), "kim");
    EXPECT_EQ(std::get<double>(map.at("score").value), 9.5);
    EXPECT_EQ(std::get<std::int32_t>(map.at("floor").value), 12);
    EXPECT_EQ(std::get<std::string>(map.at("one").value), "only");

    // In a flat map the nested name clashes with the outer one, which ParseJson2 accepts. Two
    // array elements clash likewise, as both would be stored under pair.
    EXPECT_THROW(Util::parseJson(R"({"a": 1, "o": {"a": 2}})"), std::runtime_error);
    EXPECT_THROW(Util::parseJson(R"({"pair": [1, 2]})"), std::runtime_error);
    EXPECT_THROW(Util::parseJson(R"({"a": 1} {"b": 2})"), std::runtime_error);
}

TEST(Util, ShuffleSwapsAtTwoDrawsPerItem)
{
    auto scripted = std::make_unique<Platform::ScriptedRandom>(std::initializer_list<int>{0, 2, 1, 1, 2, 1, 0, 0});
    auto& draws = *scripted;
    Platform::Random::SetInstance(std::move(scripted));

    std::vector<int> three{10, 20, 30};
    Util::Shuffle(three);
    // The draws are used as pairs of indexes: 0 and 2 give 30, 20, 10; 1 and 1 change nothing; 2
    // and 1 give 30, 10, 20.
    EXPECT_EQ(three, (std::vector<int>{30, 10, 20}));
    std::vector<int> one{7};
    Util::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // Six draws went to the three items and two to the single one, so an empty list has to manage
    // without any.
    EXPECT_TRUE(draws.Exhausted());
    std::vector<int> none;
    Util::Shuffle(none);
    Platform::Random::SetInstance(nullptr);
}

TEST(TrySafe, RetriesUpToFiveRuns)
{
    int runs = 0;
    EXPECT_TRUE(TrySafe::Try([&] {
        if (++runs < 3) {
            throw std::runtime_error("not yet");
        }
    }));
    EXPECT_EQ(runs, 3);
    runs = 0;
    EXPECT_FALSE(TrySafe::Try([&] {
        ++runs;
        // An int and not an exception object, so the retry has to catch whatever is thrown. The
        // limit of five includes the first run.
        throw 1;
    }));
    EXPECT_EQ(runs, 5);
}

TEST(Util, PlayerIdComesFromTheGameAndANewOneIsKeptAndLogged)
{
    EXPECT_EQ(Util::GetUniqueID(), "unknown");
    EXPECT_FALSE(Util::HasUniqueID());

    // Without a record the id reads "unknown"; while this object exists, ids that are set end up
    // in its storedIds.
    TestSupport::FakePlayerRecord record;
    const TestSupport::LogCapture log;
    Util::SetUUID("");
    EXPECT_TRUE(Util::HasUniqueID()); // only "unknown" means none, the empty text included
    Util::SetUUID("player-7");
    EXPECT_EQ(Util::GetUniqueID(), "player-7");
    EXPECT_EQ(record.storedIds, (std::vector<std::string>{"", "player-7"}));
    EXPECT_TRUE(log.Contains("Set UUID : player-7"));
}
