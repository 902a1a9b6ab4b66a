#include <gtest/gtest.h>

#include <stdexcept>

#include "app/InputScript.h"

using App::InputScript;
using Kind = Engine::InputEvent::Kind;

TEST(InputScript, TurnsLinesIntoEventsOfTheirFrame)
{
    InputScript script = InputScript::Parse("# a comment\n"
                                            "\n"
                                            "120 tap 700 380\n"
                                            "  300   back  \n"
                                            "300 tap 0 760\n",
        "s.txt");
    const auto tap = script.Poll(120);
    ASSERT_EQ(tap.size(), 2u);
    EXPECT_EQ(tap[0].kind, Kind::TouchDown);
    EXPECT_EQ(tap[1].kind, Kind::TouchUp);
    EXPECT_EQ(tap[1].position, (Engine::Vector2{700, 380}));
    const auto later = script.Poll(300);
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(later[0].kind, Kind::Back) << "events of one frame keep their order";
    EXPECT_TRUE(script.Poll(121).empty());
}

TEST(InputScript, NamesTheFileAndLineOfAMalformedLine)
{
    for (const char* line : {"tap 1 2", "0 back", "-3 back", "12x back", "10 tap 1441 5", "10 tap 5 -1", "10 tap 5",
             "10 tap a b", "10 back now", "10 swipe 1 2"}) {
        try {
            InputScript::Parse(std::string("5 back\n") + line + "\n", "s.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("s.txt:2: ", 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(InputScript::Load("/nonexistent/script.txt"), std::runtime_error);
}
