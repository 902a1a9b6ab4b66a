/*
 * Turns a motion name and a phase into the limb angles, body offsets and effects of a figure for
 * one instant. The pose first takes the resting arms and weapon of its fighting style, and the
 * motion then shifts, blends or replaces them, so the rest has to be set first. An attack runs
 * through three timed beats, which carry each value from rest to wound up to struck and back
 * again. Nothing is kept between calls, so equal arguments give equal poses.
 */
#include "engine/skeleton/OutfittedPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Skeletal {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float ease(float t)
{
    // The clamp lets callers pass times outside 0..1: a beat that has not begun stays at 0 and a
    // finished one stays at 1.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

// The attack's three beats: winding up until just before the strike, the strike itself, then back to rest.
struct Beats {
    float windup; // 0..1
    float blow; // 0..1
    float recover; // 0..1

    Beats(float phase, float strike)
    {
        // With a strike of 0.5 the wind-up fills 0 to 0.36, the blow 0.36 to 0.5 and the recovery
        // 0.5 to 1. The floors of 0.01 below keep the divisions finite when the strike is 0 or 1.
        const float blowStart = strike * 0.72f;
        windup = ease(phase / std::max(blowStart, 0.01f));
        blow = ease((phase - blowStart) / std::max(strike - blowStart, 0.01f));
        recover = ease((phase - strike) / std::max(1 - strike, 0.01f));
    }
    // A value that goes rest -> wound -> struck -> rest.
    float Of(float rest, float wound, float struck) const
    {
        // Recovery is tested first because the blow stays at 1 after the strike. At the strike
        // itself the result is exactly `struck`, so the two halves meet without a jump.
        if (recover > 0) {
            return mix(struck, rest, recover);
        }
        // The wind-up has reached 1 by the time the blow starts, so the blow can blend from
        // `wound` without a jump.
        return blow > 0 ? mix(wound, struck, blow) : mix(rest, wound, windup);
    }
};

// Where the arms and the weapon rest for each way of fighting.
void rest(OutfittedPose& pose, OutfittedPose::Style style)
{
    using Style = OutfittedPose::Style;
    // A field that a style leaves out keeps its default from the struct; a swing, for example,
    // leaves the back arm at 0.25.
    switch (style) {
    case Style::Swing:
        pose.armFront = 0.35f;
        pose.weapon = -0.55f;
        break;
    case Style::Thrust:
        pose.armFront = 0.8f;
        pose.weapon = -1.3f;
        break;
    case Style::Cast:
        pose.armFront = 0.55f;
        pose.weapon = -0.12f;
        break;
    case Style::Draw:
        pose.armFront = 0.5f;
        pose.weapon = -0.25f;
        break;
    case Style::Shoot:
        pose.armFront = 0.9f;
        pose.armBack = 0.9f;
        pose.weapon = -1.2f;
        break;
    case Style::Throw:
        pose.armFront = 0.3f;
        pose.weapon = 0;
        break;
    case Style::Punch:
        pose.armFront = 1.1f;
        pose.armBack = 1.2f;
        pose.weapon = 0;
        break;
    }
}

void attack(OutfittedPose& pose, float phase, float strike, OutfittedPose::Style style)
{
    using Style = OutfittedPose::Style;
    const Beats beats(phase, strike);
    // Peaks at 1 on the strike and falls evenly to 0 at 0.18 either side: with a strike of 0.5,
    // phase 0.59 gives 0.5.
    const float sparkWindow = 1 - std::min(std::abs(phase - strike) / 0.18f, 1.0f);
    switch (style) {
    case Style::Swing:
        pose.armFront = beats.Of(pose.armFront, 2.8f, 1.0f);
        pose.weapon = beats.Of(pose.weapon, 1.1f, -2.1f);
        pose.lean = beats.Of(0, -0.08f, 0.16f);
        pose.armBack = beats.Of(pose.armBack, 0.6f, -0.2f);
        pose.spark = beats.blow > 0 ? sparkWindow : 0;
        break;
    case Style::Thrust:
        pose.armFront = beats.Of(pose.armFront, 0.6f, 1.5f);
        pose.weapon = beats.Of(pose.weapon, -1.2f, -1.57f);
        pose.reach = beats.Of(0, -0.05f, 0.1f);
        pose.lean = beats.Of(0, -0.06f, 0.14f);
        pose.armBack = beats.Of(pose.armBack, 1.0f, 1.3f);
        break;
    case Style::Cast:
        pose.armFront = beats.Of(pose.armFront, 2.3f, 1.45f);
        pose.weapon = beats.Of(pose.weapon, 0.25f, -1.0f);
        pose.armBack = beats.Of(pose.armBack, 1.6f, 0.4f);
        pose.lean = beats.Of(0, -0.05f, 0.08f);
        pose.spark = sparkWindow;
        break;
    case Style::Draw:
        // Equal wound and struck values hold the bow arm and the bow still from the end of the
        // wind-up until recovery.
        pose.armFront = beats.Of(pose.armFront, 1.5f, 1.5f);
        pose.weapon = beats.Of(pose.weapon, 0, 0);
        pose.armBack = beats.Of(pose.armBack, 1.35f, 1.1f);
        // The string lets go as soon as the blow begins, ahead of the strike: with a strike of 0.5
        // it is released just after 0.36.
        pose.pull = beats.blow > 0 ? 0 : beats.windup;
        pose.spark = sparkWindow * 0.5f;
        break;
    case Style::Shoot:
        pose.armFront = beats.Of(pose.armFront, 1.45f, 1.8f);
        pose.weapon = beats.Of(pose.weapon, -1.55f, -1.2f);
        pose.lean = beats.Of(0, 0.02f, -0.12f);
        pose.spark = sparkWindow;
        break;
    case Style::Throw:
        pose.armFront = beats.Of(pose.armFront, 2.9f, 1.2f);
        pose.lean = beats.Of(0, -0.1f, 0.14f);
        pose.armBack = beats.Of(pose.armBack, 1.0f, -0.3f);
        // The item leaves the hand at the strike and is back for the last stretch, so a looped
        // attack starts with it in hand.
        pose.holding = phase < strike || phase > 0.85f;
        break;
    case Style::Punch:
        pose.armFront = beats.Of(pose.armFront, 0.6f, 1.6f);
        pose.reach = beats.Of(0, -0.04f, 0.12f);
        pose.lean = beats.Of(0, -0.06f, 0.16f);
        pose.armBack = beats.Of(pose.armBack, 1.4f, 0.8f);
        break;
    }
}

} // namespace

OutfittedPose::Style OutfittedPose::StyleOf(SkeletonGear::Weapon weapon)
{
    using W = SkeletonGear::Weapon;
    switch (weapon) {
    case W::Spear:
    case W::Trident:
        return Style::Thrust;
    case W::Staff:
    case W::OrbStaff:
    case W::Wand:
    case W::Totem:
        return Style::Cast;
    case W::Bow:
        return Style::Draw;
    case W::Gun:
    case W::Cannon:
        return Style::Shoot;
    case W::Coins:
    case W::Flask:
        return Style::Throw;
    case W::Fists:
    case W::None:
        return Style::Punch;
    default:
        // Every weapon not listed above swings, including one added to the enum later without a
        // case here.
        return Style::Swing;
    }
}

OutfittedPose OutfittedPose::Of(const std::string& motion, float phase, float strike, Style style)
{
    OutfittedPose pose;
    rest(pose, style);
    // One full sine cycle, back at 0 at both ends, so looped motions join up.
    const float wave = std::sin(2 * Pi * phase);
    if (motion == "walk") {
        pose.legFront = wave * 0.5f;
        pose.legBack = -wave * 0.5f;
        // Taking the absolute value lifts the body twice per cycle, once for each stride.
        pose.bob = std::abs(wave) * 0.025f;
        pose.lean = 0.05f;
        pose.armBack += wave * 0.45f;
        const float swing = style == Style::Swing || style == Style::Throw ? -wave * 0.3f : -wave * 0.1f;
        pose.armFront += swing;
        pose.weapon += swing;
        pose.flutter = wave;
    } else if (motion == "attack") {
        attack(pose, phase, strike, style);
        // Read after the attack has set the lean. The largest lean of 0.16 gives 0.64, within the
        // range of flutter, and a style that never leans does not flutter.
        pose.flutter = pose.lean * 4;
    } else if (motion == "hit") {
        // Half a sine: the recoil is greatest at phase 0.5 and gone at the end, while the flash
        // starts at 0.75 and has faded by phase 0.4.
        const float jolt = std::sin(Pi * phase);
        pose.lean = -0.22f * jolt;
        pose.bob = -0.02f * jolt;
        pose.armFront += 0.5f * jolt;
        pose.armBack += 0.6f * jolt;
        pose.weapon += 0.5f * jolt;
        pose.flash = std::max(0.0f, 1 - phase * 2.5f) * 0.75f;
        pose.flutter = -jolt;
    } else if (motion == "die") {
        // The fall is complete at a phase of about 0.71, and the clamp in ease keeps the figure
        // lying still after that.
        const float down = ease(phase * 1.4f);
        pose.fall = down * 1.45f;
        pose.flash = std::max(0.0f, 1 - phase * 4) * 0.6f;
        pose.armFront = mix(pose.armFront, 2.4f, down);
        pose.armBack = mix(pose.armBack, 2.7f, down);
        pose.weapon = mix(pose.weapon, 0.6f, down);
        pose.legFront = -0.25f * down;
        pose.legBack = 0.2f * down;
    } else if (motion == "cheer") {
        pose.bob = std::abs(wave) * 0.07f;
        pose.armFront = 2.7f + wave * 0.15f;
        pose.armBack = 2.5f - wave * 0.15f;
        pose.weapon = 0.15f + wave * 0.15f;
        pose.legFront = -std::abs(wave) * 0.25f;
        pose.legBack = std::abs(wave) * 0.25f;
        pose.flutter = wave;
    } else {
        // Any motion name not matched above ends up here, as a faint sway around the style's rest.
        pose.bob = wave * 0.008f;
        pose.armBack += wave * 0.05f;
        pose.armFront += wave * 0.03f;
        pose.weapon += wave * 0.03f;
        pose.flutter = wave * 0.3f;
    }
    return pose;
}

} // namespace Skeletal
