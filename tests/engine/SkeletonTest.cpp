/*
 * Checks skeletal figures from three sides: playback, parsing and poses. Playback tests build a
 * Fixture, start an animation, step the harness by a counted number of frames and compare the
 * strings its listeners gathered. Parsing tests hand JSON text to SkeletonData::Parse and look up
 * skins and animations in the result, or expect std::runtime_error. Pose tests need no engine:
 * they call Pose::Of with an animation name, a phase from 0 to 1 and the phase of the strike, and
 * check the numbers. The frame counts depend on the times in Figure, so the two have to change
 * together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/skeleton/OutfittedPose.h"
#include "engine/skeleton/PicturePose.h"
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

// ui has to stay declared before skeleton, because members are initialised in declaration order
// and the reference comes from an object ui creates. The listeners hold this, so a Fixture must
// not be copied or moved.
struct Fixture {
    TestSupport::UiHarness ui;
    Skeletal::SkeletonAnimation& skeleton;
    Strings heard;

    Fixture()
        : skeleton(ui.Object("hero").AddComponent<Skeletal::SkeletonAnimation>())
    {
        skeleton.SetSkeletonData(Skeletal::SkeletonData::Parse("Test", Figure));
        // Both listeners write into one list, so the tests also check the order between events and
        // completions.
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
    // 15/64 s is about 0.234, one frame short of the hit at 0.25.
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
    // The step at time 0 is reported at the start and again at each wrap, so two loops give three
    // steps and two completions; the second end and the third step are both due at 0.5 s.
    f.ui.RunFrames(32); // two loops of 0.25 s
    EXPECT_EQ(
        f.heard, (Strings{"walking step", "walking complete", "walking step", "walking complete", "walking step"}));

    f.heard.clear();
    f.skeleton.SetAnimation("attack", false);
    // 8 frames are 0.125 s, before the hit at 0.25. The 63 frames after the switch stay just under
    // the 1 s of "waiting", whose own completion would otherwise land in the list.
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
        // Calls SetAnimation from inside the completion callback, so the skeleton has to bear
        // being changed while it reports. Without the name check a completed "waiting" would
        // restart itself here too.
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
    // One frame runs before the sample, so the comparison starts with the new scale in force. The
    // times are then compared exactly, since ten frames at scale 0 must add nothing.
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
    // The texts carry, in order: no skins, an animation of zero length, an event at 2 s in an
    // animation of 1 s, and no JSON at all.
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
    // These names have to exist in the packaged data: SetSkin and SetAnimation throw on unknown
    // ones, so renaming the skin or the animation there fails this test.
    citizen.SetSkeleton("Citizen");
    citizen.SetSkin("27_citizen05");
    citizen.SetAnimation("walking", true);
    citizen.SetSortingLayer("Character");
    EXPECT_EQ(citizen.SortingLayer(), "Character");
    EXPECT_THROW(citizen.SetSortingLayer("Nowhere"), std::invalid_argument);
}

TEST(SkeletonAnimation, OutfittedGearIsReadFromTheSkeletonAndReplacedBySkins)
{
    const auto data = Skeletal::SkeletonData::Parse("Gear", R"({
      "figure": "outfitted", "size": [120, 180], "gear": {"weapon": "sword", "head": "helmet", "back": "cape"},
      "skins": {"plain": {"body": "#808080", "head": "#F0C8A0", "accent": "#C62828"},
                "chef": {"body": "#FFFFFF", "head": "#F0C8A0", "accent": "#F2C230", "trim": "#D9A25F",
                         "glow": "#FFD54F80", "gear": {"head": "chefhat", "weapon": "baguette"}}},
      "animations": {"attack": {"duration": 0.6, "motion": "attack", "events": [{"name": "hit", "time": 0.4}]}}})");
    using Gear = Skeletal::SkeletonGear;
    const Skeletal::SkeletonSkin& plain = *data->FindSkin("plain");
    // plain lists no gear and so wears the skeleton's pieces. chef names two slots, and the merge
    // goes slot by slot: head and weapon change, back stays the cape.
    EXPECT_EQ(plain.gear.weapon, Gear::Weapon::Sword);
    EXPECT_EQ(plain.gear.head, Gear::Head::Helmet);
    EXPECT_EQ(plain.glow.a, 0) << "no glow unless the skin asks";
    const Skeletal::SkeletonSkin& chef = *data->FindSkin("chef");
    EXPECT_EQ(chef.gear.head, Gear::Head::ChefHat);
    EXPECT_EQ(chef.gear.weapon, Gear::Weapon::Baguette);
    EXPECT_EQ(chef.gear.back, Gear::Back::Cape) << "slots the skin leaves keep the skeleton's piece";
    EXPECT_EQ(chef.trim, UI::Colour::FromHex("D9A25F"));
    // The strike phase is the hit's time over the duration: 0.4 / 0.6 is about 0.667.
    EXPECT_FLOAT_EQ(data->FindAnimation("attack")->StrikePhase(), 0.4f / 0.6f);

    // One text names an unknown piece for a known slot, the other an unknown slot; both are
    // errors, not entries to skip.
    for (const char* bad : {R"("gear": {"weapon": "banana"})", R"("gear": {"shoes": "boots"})"}) {
        const std::string json = std::string(R"({"figure": "outfitted", "size": [1, 1], )") + bad
            + R"(, "skins": {"a": {"body": "#000000", "head": "#000000", "accent": "#000000"}}, "animations": {}})";
        EXPECT_THROW(Skeletal::SkeletonData::Parse("Bad", json), std::runtime_error) << bad;
    }
}

TEST(SkeletonAnimation, AnOutfittedAttackStrikesAtItsHitAndEndsAtRest)
{
    using Pose = Skeletal::OutfittedPose;
    // The hit as a fraction of the attack, about 0.571, as for a hit at 0.4 s in 0.7 s.
    const float strike = 0.4f / 0.7f;
    for (const auto style : {Pose::Style::Swing, Pose::Style::Thrust, Pose::Style::Cast, Pose::Style::Draw,
             Pose::Style::Shoot, Pose::Style::Throw, Pose::Style::Punch}) {
        SCOPED_TRACE(static_cast<int>(style));
        const Pose start = Pose::Of("attack", 0, strike, style);
        const Pose blow = Pose::Of("attack", strike, strike, style);
        const Pose end = Pose::Of("attack", 1, strike, style);
        // Samples phase 0.4, which is 0.7 of the way to the strike; an arm that had already
        // stopped there would give the same angle twice.
        const Pose before = Pose::Of("attack", strike * 0.7f, strike, style);
        EXPECT_NE(blow.armFront, before.armFront) << "the arm is still moving into the blow before the hit";
        EXPECT_NEAR(end.armFront, start.armFront, 1e-4f) << "a looped attack (a burst) starts where it ended";
        EXPECT_NEAR(end.weapon, start.weapon, 1e-4f);
        EXPECT_NEAR(end.lean, start.lean, 1e-4f);
    }
    EXPECT_FALSE(Pose::Of("attack", 0.6f, 0.5f, Pose::Style::Throw).holding) << "the thrown item has left the hand";
    EXPECT_GT(Pose::Of("attack", 0.5f, 0.5f, Pose::Style::Cast).spark, 0.9f) << "the cast flares at the hit";
    EXPECT_GT(Pose::Of("die", 1, 0.5f, Pose::Style::Swing).fall, 1.2f) << "the dead lie down";
}

TEST(SkeletonAnimation, APictureFigureReadsItsAtlasAndEachSkinsPicture)
{
    const auto data = Skeletal::SkeletonData::Parse("Boar", R"({
      "figure": "picture", "atlas": "Monsters", "size": [140, 140],
      "skins": {"default": {"picture": "pig"}, "boss": {"picture": "pig_boss"}},
      "animations": {"attack": {"duration": 0.7, "motion": "attack", "events": [{"name": "hit", "time": 0.35}]}}})");
    EXPECT_EQ(data->GetFigure(), Skeletal::SkeletonData::Figure::Picture);
    EXPECT_EQ(data->Atlas(), "Monsters");
    EXPECT_EQ(data->FindSkin("boss")->picture, "pig_boss");
    EXPECT_EQ(data->FindSkin("default")->picture, "pig");
    // A figure drawn without pictures loads with no atlas and reports an empty name.
    EXPECT_TRUE(Skeletal::SkeletonData::Parse("Old", R"({"figure": "blob", "size": [1, 1],
        "skins": {"a": {"body": "#000000", "head": "#000000", "accent": "#000000"}}, "animations": {}})")
                    ->Atlas()
                    .empty());

    // In order: no atlas, an empty atlas name, a skin with a colour but no picture, and an empty
    // picture name.
    for (const char* bad : {R"("size": [1, 1], "skins": {"a": {"picture": "pig"}})",
             R"("atlas": "", "size": [1, 1], "skins": {"a": {"picture": "pig"}})",
             R"("atlas": "Monsters", "size": [1, 1], "skins": {"a": {"body": "#000000"}})",
             R"("atlas": "Monsters", "size": [1, 1], "skins": {"a": {"picture": ""}})"}) {
        const std::string json = std::string(R"({"figure": "picture", )") + bad + R"(, "animations": {}})";
        EXPECT_THROW(Skeletal::SkeletonData::Parse("Bad", json), std::runtime_error) << bad;
    }
}

TEST(SkeletonAnimation, APictureAttackLungesAndSquashesAtItsHitAndEndsAtRest)
{
    using Pose = Skeletal::PicturePose;
    const auto atRest = [](const Pose& pose) {
        // Offsets and scales may be off by rounding, up to 1e-4, whereas alpha and flash must be
        // exactly 1 and 0.
        return std::abs(pose.forward) < 1e-4f && std::abs(pose.up) < 1e-4f && std::abs(pose.scaleX - 1) < 1e-4f
            && std::abs(pose.scaleY - 1) < 1e-4f && pose.alpha == 1 && pose.flash == 0;
    };
    // Strikes at 0.5, about 0.43 and 0.8 check that the lunge follows the strike phase passed in
    // and not a fixed point of the animation.
    for (const float strike : {0.5f, 0.3f / 0.7f, 0.8f}) {
        SCOPED_TRACE(strike);
        const Pose blow = Pose::Of("attack", strike, strike);
        EXPECT_GT(blow.forward, 0.1f) << "the lunge reaches forward at the hit";
        EXPECT_GT(blow.scaleX, 1.05f) << "and squashes";
        EXPECT_LT(blow.scaleY, 0.95f);
        EXPECT_TRUE(atRest(Pose::Of("attack", 0, strike)));
        EXPECT_TRUE(atRest(Pose::Of("attack", 1, strike))) << "a looped attack starts where it ended";
    }
    const Pose hit = Pose::Of("hit", 0.1f, 0.5f);
    EXPECT_LT(hit.forward, 0) << "a hit knocks the figure back";
    EXPECT_GT(hit.flash, 0.5f);
    EXPECT_TRUE(atRest(Pose::Of("hit", 1, 0.5f)));
    EXPECT_EQ(Pose::Of("die", 1, 0.5f).alpha, 0) << "the dead fade away";
    EXPECT_GT(Pose::Of("cheer", 0.25f, 0.5f).up, 0.1f);
}
