#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "tests/framework/CountingViewLinks.h"
#include "tests/support/UiHarness.h"

using QMViewController::QMButton;

namespace {

// The harness's frames are 1/64 s: 0.05 s is 3.2 frames, 0.08 s is 5.12.
struct Fixture {
    TestSupport::UiHarness ui;
    QMButton& button;
    FrameworkTest::CountingStoreBrakerTiming timing;
    FrameworkTest::CountingButtonSound sound;
    int clicks = 0;

    Fixture()
        : button(ui.Object("button").AddComponent<QMButton>())
    {
        button.AddOnClick([this] { ++clicks; });
    }

    float scale() const { return button.GetTransform().LocalScale().x; }
};

} // namespace

TEST(QMButton, AddsItsSpriteAndAColliderThatFollowsTheWidget)
{
    Fixture f;
    auto* sprite = f.button.Owner().GetComponent<UI::Sprite>();
    auto* collider = f.button.Owner().GetComponent<UI::BoxCollider>();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(collider, nullptr);
    sprite->SetDimensions(160, 60);
    // The size was changed after the button was added, so the collider has to follow and not just
    // copy it once.
    EXPECT_EQ(collider->Size(), (Engine::Vector2{160, 60}));
    EXPECT_EQ(f.button.buttonTransform, &f.button.GetTransform());
}

TEST(QMButton, ShrinksWhilePressedAndSnapsBackOnRelease)
{
    Fixture f;
    f.ui.Touches().Down(0, 0);
    f.ui.RunFrames();
    EXPECT_EQ(f.button.eState, QMButton::eButtonState::Press);
    EXPECT_EQ(f.button.Count, 1);
    EXPECT_EQ(f.timing.resets, 1);
    // With the frame above that makes 64. The scale must stay at 0.93 long after the shrinking is
    // over.
    f.ui.RunFrames(63); // held for 1 s
    EXPECT_FLOAT_EQ(f.scale(), 0.93f);
    EXPECT_EQ(f.button.GetTransform().LocalScale().z, 0);
    f.ui.Touches().Move(300, 0); // dragged off: back to full size
    f.ui.RunFrames();
    EXPECT_EQ(f.button.eState, QMButton::eButtonState::DragOut);
    EXPECT_FLOAT_EQ(f.scale(), 1);
    f.ui.Touches().Move(0, 0); // and back over: pressed again
    // Five frames are 0.078 s, enough to shrink again in 0.05 s.
    f.ui.RunFrames(5);
    EXPECT_EQ(f.button.eState, QMButton::eButtonState::Press);
    EXPECT_FLOAT_EQ(f.scale(), 0.93f);
    f.ui.Touches().Up(300, 300);
    f.ui.RunFrames();
    EXPECT_FLOAT_EQ(f.scale(), 1);
    EXPECT_EQ(f.button.eState, QMButton::eButtonState::None);
    EXPECT_EQ(f.clicks, 0) << "released elsewhere";
    // Press, out, over, out again on the way to the release point, release: each counts as activity.
    EXPECT_EQ(f.timing.resets, 5);
    f.ui.RunFrames();
    EXPECT_EQ(f.button.Count, 0);
}

TEST(QMButton, ClickSwellsThenSettlesInTheLiveRoutine)
{
    Fixture f;
    f.ui.Touches().Down(0, 0);
    // Press and release are both queued before a frame runs, so the click comes while the press's
    // routine is still alive.
    f.ui.Touches().Up(0, 0);
    f.ui.RunFrames(2);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(f.sound.sounds, 1);
    EXPECT_EQ(f.button.eState, QMButton::eButtonState::Click);
    EXPECT_EQ(f.button.Count, 1) << "the press's routine plays the click";
    const float dt = 1.0f / 64;
    // The routine already took this frame's step: swelling from 1 towards 1.05 over 0.08 s.
    EXPECT_NEAR(f.scale(), 1 + 0.05f * dt / 0.08f, 1e-5f);
    float peak = f.scale();
    // Starts at 1 for the step already taken.
    int frames = 1;
    while (f.button.eFadeState == QMButton::eFade::FadeIn) {
        f.ui.RunFrames();
        ++frames;
        peak = std::max(peak, f.scale());
    }
    EXPECT_EQ(frames, 6) << "0.08 s of 1/64 s frames";
    // Six frames are 0.094 s and would reach about 1.059 unchecked, so the scale has to be capped
    // at the target.
    EXPECT_FLOAT_EQ(peak, 1.05f);
    while (f.button.ButtonProcessFlag) {
        f.ui.RunFrames();
        ++frames;
        EXPECT_LE(f.scale(), 1.05f);
    }
    // Settling takes 3.2 frames, rounded up to 4, after the 6 for swelling.
    EXPECT_EQ(frames, 10) << "then 0.05 s to settle";
    EXPECT_FLOAT_EQ(f.scale(), 1);
    EXPECT_EQ(f.button.Count, 1);
    f.ui.RunFrames();
    EXPECT_EQ(f.button.Count, 0) << "the routine ends one frame after";
    EXPECT_EQ(f.button.eState, QMButton::eButtonState::None);
}

TEST(QMButton, AnimatesWhileGameTimeIsStopped)
{
    Fixture f;
    // The animation has to use real time, as scaled time would leave the button at full size.
    Engine::Time::SetTimeScale(0);
    f.ui.RunFrames();
    f.ui.Touches().Down(0, 0);
    f.ui.RunFrames(10);
    EXPECT_FLOAT_EQ(f.scale(), 0.93f);
}

TEST(QMButton, DisabledCountsActivityButNeitherAnimatesNorSounds)
{
    Fixture f;
    f.button.SetEnable(false);
    EXPECT_EQ(f.button.CurrentState(), UI::Button::State::Disabled);
    f.ui.Touches().Down(0, 0);
    f.ui.RunFrames(5);
    EXPECT_FLOAT_EQ(f.scale(), 1);
    f.ui.Touches().Up(0, 0);
    f.ui.RunFrames(2);
    EXPECT_EQ(f.timing.resets, 3) << "press, release and click";
    EXPECT_EQ(f.sound.sounds, 0);
    EXPECT_EQ(f.clicks, 0);
    // No routine was started, which is why the scale stayed at 1.
    EXPECT_EQ(f.button.Count, 0);
    EXPECT_EQ(f.button.eState, QMButton::eButtonState::None);
    f.button.SetEnable(true);
    EXPECT_EQ(f.button.CurrentState(), UI::Button::State::Normal);
}
