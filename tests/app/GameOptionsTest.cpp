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
    EXPECT_FALSE(GameOptions::Parse({}).seed);
    EXPECT_EQ(GameOptions::Parse({"--seed", "0"}).seed, 0u);
    EXPECT_EQ(GameOptions::Parse({"--seed", "4294967295"}).seed, 4294967295u);
    for (const char* bad : {"-1", "4294967296", "x", "", "1.5"}) {
        EXPECT_THROW(GameOptions::Parse({"--seed", bad}), std::invalid_argument) << bad;
    }
}
