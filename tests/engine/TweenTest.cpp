/*
 * Plays position, scale and alpha tweens on objects in a test harness and checks what they write
 * to transforms, sprites and panels. A tween starts with PlayForward or PlayReverse and then
 * advances with the harness's frames, so the checks follow a counted number of frames. The second
 * test also changes the global time scale and compares tweens that follow it with tweens that
 * ignore it.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "tests/support/UiHarness.h"

// The harness's frames are 1/64 s, so 16 frames are exactly 0.25 s.
constexpr int QuarterSecond = 16;

TEST(Tween, MovesOverItsDurationAfterItsDelayAndFinishesOnce)
{
    TestSupport::UiHarness ui;
    Engine::GameObject& object = ui.Object("moving");
    auto& tween = object.AddComponent<UI::TweenPosition>();
    tween.From = {0, 0, 0};
    tween.To = {0, -800, 0};
    tween.SetDuration(0.5f);
    tween.SetDelay(0.25f);
    int finished = 0;
    tween.AddOnFinished([&finished] { ++finished; });
    ui.RunFrames(3);
    EXPECT_FALSE(tween.IsPlaying()) << "a tween waits to be played";

    tween.PlayForward();
    EXPECT_EQ(object.GetTransform().LocalPosition().y, 0) << "playing applies the start at once";
    ui.RunFrames(QuarterSecond);
    EXPECT_EQ(object.GetTransform().LocalPosition().y, 0) << "still in its delay";
    // The 16 frames before these used up the 0.25 s delay, so this is the first half of the 0.5 s
    // duration: half of -800 is -400.
    ui.RunFrames(QuarterSecond);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, -400);
    ui.RunFrames(QuarterSecond);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, -800);
    EXPECT_FALSE(tween.IsPlaying());
    // Frames past the end must not call the finished callback again.
    ui.RunFrames(QuarterSecond);
    EXPECT_EQ(finished, 1);

    // Reverse runs back from where it stands; reset jumps to the start of the direction.
    tween.SetDelay(0);
    tween.PlayReverse();
    ui.RunFrames(QuarterSecond);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, -400);
    // In reverse the start is To, so y jumps from -400 back to -800 and the full 32 frames are
    // needed to reach 0.
    tween.ResetToBeginning();
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, -800);
    ui.RunFrames(2 * QuarterSecond);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, 0);
    EXPECT_EQ(finished, 2);
}

TEST(Tween, StandsStillWhileTimeIsStoppedUnlessItIgnoresTheTimeScale)
{
    TestSupport::UiHarness ui;
    Engine::GameObject& popup = ui.Object("popup");
    auto& panel = popup.AddComponent<UI::Panel>();
    auto& scale = popup.AddComponent<UI::TweenScale>();
    scale.From = {0, 0, 0};
    scale.To = {1, 1, 1};
    scale.SetDuration(0.25f);
    scale.SetIgnoreTimeScale(true);
    auto& alpha = popup.AddComponent<UI::TweenAlpha>();
    alpha.From = 0;
    alpha.To = 1;
    alpha.SetDuration(0.25f);
    Engine::GameObject& dim = ui.Object("dim");
    auto& dimSprite = dim.AddComponent<UI::Sprite>();
    auto& dimAlpha = dim.AddComponent<UI::TweenAlpha>();
    dimAlpha.From = 0;
    dimAlpha.To = 0.7f;
    dimAlpha.SetDuration(0.25f);
    dimAlpha.SetIgnoreTimeScale(true);

    Engine::Time::SetTimeScale(0);
    ui.RunFrames();
    scale.PlayForward();
    alpha.PlayForward();
    dimAlpha.PlayForward();
    // Eight frames are 0.125 s of unscaled time, half of the 0.25 s duration: the scale reaches
    // 0.5 and the sprite 0.7 * 0.5 = 0.35.
    ui.RunFrames(QuarterSecond / 2);
    EXPECT_FLOAT_EQ(popup.GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(dimSprite.Alpha(), 0.35f) << "a lone widget is faded itself";
    EXPECT_EQ(panel.Alpha(), 0) << "scaled time stands still";
    ui.RunFrames(QuarterSecond / 2);
    EXPECT_FLOAT_EQ(popup.GetTransform().LocalScale().x, 1);
    // Four frames are 0.0625 s, doubled to 0.125 s, so the panel's alpha, 0 until now, gets half
    // way.
    Engine::Time::SetTimeScale(2);
    ui.RunFrames(QuarterSecond / 4);
    EXPECT_FLOAT_EQ(panel.Alpha(), 0.5f) << "twice the time scale, half the frames";
}
