#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/UiHarness.h"

using Strings = std::vector<std::string>;

namespace {

// Lengths and event times that 1/64 s frames hit exactly.
constexpr const char* Figure = R"({
  "figure": "humanoid", "size": [80, 120],
  "skins": {"plain": {"body": "#808080", "head": "#F0C8A0", "accent": "#C0C0C0"},
            "warrior_store": {"body": "#C62828", "head": "#F0C8A0", "accent": "#BDBDBD"}},
  "animations": {
    "attack": {"duration": 0.5, "motion": "attack", "events": [{"name": "hit", "time": 0.25}]},
    "walking": {"duration": 0.25, "motion": "walk", "events": [{"name": "step", "time": 0}]},
    "waiting": {"duration": 1, "motion": "idle"}
  }})";

struct Fixture {
    TestSupport::UiHarness ui;
    Skeletal::SkeletonAnimation& skeleton;
    Strings heard;

    Fixture()
        : skeleton(ui.Object("hero").AddComponent<Skeletal::SkeletonAnimation>())
    {
        skeleton.SetSkeletonData(Skeletal::SkeletonData::Parse("Test", Figure));
        skeleton.AddCompleteListener([this](const std::string& a) { heard.push_back(a + " complete"); });
        skeleton.AddEventListener([this](const std::string& a, const std::string& e) { heard.push_back(a + " " + e); });
    }
};

} // namespace

TEST(SkeletonAnimation, ReportsEventsAtTheirTimesAndCompleteAtTheEnd)
{
    Fixture f;
    EXPECT_EQ(f.skeleton.SkinName(), "plain");
    EXPECT_EQ(f.skeleton.Width(), 80);
    EXPECT_FLOAT_EQ(f.skeleton.AnimationDuration("attack"), 0.5f);
    f.skeleton.SetAnimation("attack", false);
    f.ui.RunFrames(15);
    EXPECT_TRUE(f.heard.empty());
    f.ui.RunFrames(1); // 0.25 s
    EXPECT_EQ(f.heard, Strings{"attack hit"});
    f.ui.RunFrames(15);
    EXPECT_EQ(f.heard.size(), 1u);
    f.ui.RunFrames(1); // 0.5 s
    EXPECT_EQ(f.heard, (Strings{"attack hit", "attack complete"}));
    f.ui.RunFrames(64);
    EXPECT_EQ(f.heard.size(), 2u) << "a finished animation reports nothing more";
    EXPECT_FLOAT_EQ(f.skeleton.AnimationTime(), 0.5f) << "it holds its last pose";
}

TEST(SkeletonAnimation, LoopsReportEveryEndAndAReplacedAnimationNone)
{
    Fixture f;
    f.skeleton.SetAnimation("walking", true);
    f.ui.RunFrames(32); // two loops of 0.25 s
    EXPECT_EQ(
        f.heard, (Strings{"walking step", "walking complete", "walking step", "walking complete", "walking step"}));

    f.heard.clear();
    f.skeleton.SetAnimation("attack", false);
    f.ui.RunFrames(8);
    f.skeleton.SetAnimation("waiting", true);
    f.ui.RunFrames(63);
    EXPECT_TRUE(f.heard.empty()) << "the interrupted attack neither hits nor completes";
}

TEST(SkeletonAnimation, FollowsItsTimeScaleAndTheGamesAndLetsListenersChain)
{
    Fixture f;
    // A listener that starts the next animation, as the hero states do.
    f.skeleton.AddCompleteListener([&f](const std::string& a) {
        if (a == "attack") {
            f.skeleton.SetAnimation("waiting", true);
        }
    });
    f.skeleton.SetTimeScale(2);
    f.skeleton.SetAnimation("attack", false);
    f.ui.RunFrames(16); // 0.25 s at double speed
    EXPECT_EQ(f.heard, (Strings{"attack hit", "attack complete"}));
    EXPECT_EQ(f.skeleton.CurrentAnimation(), "waiting");

    Engine::Time::SetTimeScale(0);
    f.ui.RunFrames();
    const float frozen = f.skeleton.AnimationTime();
    f.ui.RunFrames(10);
    EXPECT_EQ(f.skeleton.AnimationTime(), frozen) << "skeletons stand still while game time does";
}

TEST(SkeletonAnimation, RefusesUnknownSkinsAnimationsAndMalformedData)
{
    Fixture f;
    f.skeleton.SetSkin("warrior_store");
    EXPECT_EQ(f.skeleton.SkinName(), "warrior_store");
    EXPECT_THROW(f.skeleton.SetSkin("no_store"), std::invalid_argument);
    EXPECT_EQ(f.skeleton.SkinName(), "warrior_store");
    EXPECT_THROW(f.skeleton.SetAnimation("fly", true), std::invalid_argument);
    EXPECT_THROW(f.skeleton.SetSkeleton("NoSuchSkeleton"), std::runtime_error);
    for (const char* bad : {R"({"size": [1, 1], "skins": {}, "animations": {}})",
             R"({"size": [1, 1], "skins": {"a": {"body": "#000000", "head": "#000000", "accent": "#000000"}},
                 "animations": {"x": {"duration": 0}}})",
             R"({"size": [1, 1], "skins": {"a": {"body": "#000000", "head": "#000000", "accent": "#000000"}},
                 "animations": {"x": {"duration": 1, "events": [{"name": "late", "time": 2}]}}})",
             "not json"}) {
        EXPECT_THROW(Skeletal::SkeletonData::Parse("Bad", bad), std::runtime_error) << bad;
    }
}

TEST(SkeletonAnimation, PackagedSkeletonsLoadByName)
{
    TestSupport::UiHarness ui;
    auto& citizen = ui.Object("citizen").AddComponent<Skeletal::SkeletonAnimation>();
    citizen.SetSkeleton("Citizen");
    citizen.SetSkin("27_citizen05");
    citizen.SetAnimation("walking", true);
    citizen.SetSortingLayer("Character");
    EXPECT_EQ(citizen.SortingLayer(), "Character");
    EXPECT_THROW(citizen.SetSortingLayer("Nowhere"), std::invalid_argument);
}
