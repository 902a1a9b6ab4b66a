#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/AtlasLibrary.h"

using UI::AtlasLibrary;

TEST(AtlasFrames, ReadsEachSpritesFrameAndRefusesOneOutsideAnyPicture)
{
    const AtlasLibrary::Frames frames
        = AtlasLibrary::ParseFrames(R"({"sprites": {"a": {"x": 0, "y": 2, "w": 3, "h": 4}, "b": {"x": 5, "y": 0,
        "w": 2147483642, "h": 1}}})");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames.at("a").y, 2);
    EXPECT_EQ(frames.at("a").height, 4);
    EXPECT_EQ(frames.at("b").width, 2147483642);

    const auto sprite = [](const std::string& frame) { return R"({"sprites": {"s": )" + frame + "}}"; };
    for (const std::string& atlas : std::vector<std::string>{
             sprite(R"({"x": -1, "y": 0, "w": 1, "h": 1})"),
             sprite(R"({"x": 0, "y": 0, "w": -1, "h": 1})"),
             sprite(R"({"x": 6, "y": 0, "w": 2147483642, "h": 1})"), // its far edge is beyond int
             sprite(R"({"x": 0, "y": 1, "w": 1, "h": 2147483647})"),
             sprite(R"({"x": 0, "y": 0, "w": 1})"),
             sprite(R"({"x": 0, "y": 0, "w": 1, "h": 1e12})"),
             R"({"frames": {}})",
             R"({"sprites": [1]})",
         }) {
        EXPECT_THROW(AtlasLibrary::ParseFrames(atlas), std::runtime_error) << atlas;
    }
}
