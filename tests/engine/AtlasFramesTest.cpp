/*
 * Checks which atlas indexes AtlasLibrary::ParseIndex takes: a good one is read back field by
 * field, then a list of bad ones, each with one thing wrong, has to throw std::runtime_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/AtlasLibrary.h"

using UI::AtlasLibrary;

TEST(AtlasFrames, ReadsEachSpritesPageAndFrameAndRefusesOneOutsideAnyPicture)
{
    const AtlasLibrary::Index index = AtlasLibrary::ParseIndex(R"({"pages": ["A.0.png", "A.1.png"], "sprites": {
        "a": {"page": 1, "x": 0, "y": 2, "w": 3, "h": 4}, "b": {"page": 0, "x": 5, "y": 0, "w": 2147483642, "h": 1}}})");
    EXPECT_EQ(index.pages, (std::vector<std::string>{"A.0.png", "A.1.png"}));
    ASSERT_EQ(index.frames.size(), 2u);
    EXPECT_EQ(index.frames.at("a").page, 1);
    EXPECT_EQ(index.frames.at("a").y, 2);
    EXPECT_EQ(index.frames.at("a").height, 4);
    // The far edge of this frame is 5 + 2147483642 = 2147483647, the largest int, and is just
    // allowed. Two of the refused frames reach one further, one across and one down.
    EXPECT_EQ(index.frames.at("b").width, 2147483642);

    // This index has a single page, so page 1 is already outside it.
    const auto sprite
        = [](const std::string& frame) { return R"({"pages": ["A.0.png"], "sprites": {"s": )" + frame + "}}"; };
    // The frame here is a good one, so a refusal is due to the page's file name: one with a folder
    // in it, or an empty one.
    const auto page = [](const std::string& file) {
        return R"({"pages": [")" + file + R"("], "sprites": {"s": {"page": 0, "x": 0, "y": 0, "w": 1, "h": 1}}})";
    };
    for (const std::string& atlas : std::vector<std::string>{
             sprite(R"({"page": 0, "x": -1, "y": 0, "w": 1, "h": 1})"),
             sprite(R"({"page": 0, "x": 0, "y": 0, "w": -1, "h": 1})"),
             sprite(R"({"page": 0, "x": 6, "y": 0, "w": 2147483642, "h": 1})"), // its far edge is beyond int
             sprite(R"({"page": 0, "x": 0, "y": 1, "w": 1, "h": 2147483647})"),
             sprite(R"({"page": 0, "x": 0, "y": 0, "w": 1})"),
             sprite(R"({"page": 0, "x": 0, "y": 0, "w": 1, "h": 1e12})"),
             sprite(R"({"page": 1, "x": 0, "y": 0, "w": 1, "h": 1})"),
             sprite(R"({"page": -1, "x": 0, "y": 0, "w": 1, "h": 1})"),
             sprite(R"({"x": 0, "y": 0, "w": 1, "h": 1})"),
             page("../Data/Monster"),
             page("Sub/A.0.png"),
             page(""),
             R"({"sprites": {}})",
             R"({"pages": [], "frames": {}})",
             R"({"pages": [], "sprites": [1]})",
         }) {
        EXPECT_THROW(AtlasLibrary::ParseIndex(atlas), std::runtime_error) << atlas;
    }
}
