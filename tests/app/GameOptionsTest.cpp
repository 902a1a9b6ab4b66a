/*
 * Checks what GameOptions::Parse makes of a command line: values that reach their fields, and bad
 * input that ends in std::invalid_argument. The cases sit close to the limits of the number types,
 * so a change of type or of parsing function shows up here.
 */
#include <gtest/gtest.h>

#include "app/GameOptions.h"

using App::GameOptions;

TEST(GameOptions, ParsesEveryOption)
{
    const auto o = GameOptions::Parse(
        {"--headless", "--frames", "10", "--seconds", "2.5", "--data-dir", "d", "--config", "c.json", "--set", "a=1",
            "--set", "b=x", "--screenshot", "s.png", "--script", "t.txt", "--draw-every-frame"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.dataDir->string(), "d");
    EXPECT_EQ(o.configFile->string(), "c.json");
    // A repeated --set adds to the list, in the order given.
    EXPECT_EQ(o.settings, (std::vector<std::string>{"a=1", "b=x"}));
    EXPECT_EQ(o.screenshot->string(), "s.png");
    EXPECT_EQ(o.script->string(), "t.txt");
    EXPECT_TRUE(o.drawEveryFrame);
}

TEST(GameOptions, RejectsBadInput)
{
    for (const auto& args : std::vector<std::vector<std::string>>{{"--bogus"}, {"--frames"}, {"--frames", "ten"},
             {"--frames", "-1"}, {"--seconds", "0"}, {"--seconds", "inf"}, {"--seconds", "nan"}}) {
        EXPECT_THROW(GameOptions::Parse(args), std::invalid_argument) << args[0];
    }
}

TEST(GameOptions, SeedTakesAnyUnsigned32BitNumber)
{
    // No seed and seed 0 must stay distinct, hence an empty value rather than a default number.
    EXPECT_FALSE(GameOptions::Parse({}).seed);
    EXPECT_EQ(GameOptions::Parse({"--seed", "0"}).seed, 0u);
    EXPECT_EQ(GameOptions::Parse({"--seed", "4294967295"}).seed, 4294967295u);
    for (const char* bad : {"-1", "4294967296", "x", "", "1.5"}) {
        EXPECT_THROW(GameOptions::Parse({"--seed", bad}), std::invalid_argument) << bad;
    }
}

// A run too long to count in frames is refused with a message that says so, not cut to one frame.
TEST(GameOptions, RejectsARunTooLongToCountInFrames)
{
    // At 60 frames a second 2e17 seconds are 1.2e19 frames, above the signed 64-bit limit of about
    // 9.22e18. 1e400 does not even fit a double, yet must give the same message.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--seconds", "1e300"}, {"--seconds", "1e400"},
             {"--seconds", "2e17"}, {"--frames", "99999999999999999999"}, {"--frames", "9223372036854775807"}}) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        try {
            GameOptions::Parse(args);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("too large to count the frames"), std::string::npos) << e.what();
        }
    }
    // Too small for a double and too far below zero: both are refused, with the message left open.
    EXPECT_THROW(GameOptions::Parse({"--seconds", "1e-400"}), std::invalid_argument);
    EXPECT_THROW(GameOptions::Parse({"--frames", "-99999999999999999999"}), std::invalid_argument);
    // Just inside the limits: 1e15 seconds make 6e16 frames, and the frame count lies 807 below
    // the refused maximum.
    EXPECT_DOUBLE_EQ(*GameOptions::Parse({"--seconds", "1e15"}).seconds, 1e15);
    EXPECT_EQ(GameOptions::Parse({"--frames", "9223372036854775000"}).frames, 9223372036854775000L);
}
