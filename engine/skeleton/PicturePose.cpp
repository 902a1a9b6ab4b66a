#include "engine/skeleton/PicturePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Skeletal {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float smooth(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A squash that peaks at `centre` and is gone `width` either side of it.
float pulse(float phase, float centre, float width)
{
    return std::max(0.0f, 1 - std::abs(phase - centre) / width);
}

void squash(PicturePose& pose, float amount)
{
    pose.scaleX = 1 + amount;
    pose.scaleY = 1 - amount;
}

// Draws back a little, lunges to reach the target at the strike, then eases home by the end, so a looped
// attack starts where it ended.
PicturePose attack(float phase, float strike)
{
    constexpr float Reach = 0.16f;
    PicturePose pose;
    strike = std::clamp(strike, 0.05f, 0.95f);
    if (phase < strike) {
        const float u = phase / strike;
        pose.forward = Reach * u * u * u - 0.04f * std::sin(Pi * u);
    } else {
        pose.forward = Reach * (1 - smooth((phase - strike) / (1 - strike)));
    }
    squash(pose, 0.14f * pulse(phase, strike, std::min({0.15f, strike, 1 - strike})));
    return pose;
}

} // namespace

PicturePose PicturePose::Of(const std::string& motion, float phase, float strike)
{
    phase = std::clamp(phase, 0.0f, 1.0f);
    const float wave = std::sin(2 * Pi * phase);
    PicturePose pose;
    if (motion == "attack") {
        return attack(phase, strike);
    }
    if (motion == "walk") {
        pose.up = 0.035f * std::abs(wave);
        squash(pose, -0.03f * std::abs(wave));
    } else if (motion == "hit") {
        pose.forward = -0.07f * std::sin(Pi * phase);
        squash(pose, 0.08f * std::sin(Pi * phase));
        pose.flash = 1 - smooth(phase / 0.4f);
    } else if (motion == "die") {
        const float gone = smooth(phase);
        pose.scaleY = 1 - 0.6f * gone;
        pose.scaleX = 1 + 0.15f * gone;
        pose.up = -0.08f * gone;
        pose.alpha = 1 - gone;
    } else if (motion == "cheer") {
        const float hop = std::abs(wave);
        pose.up = 0.12f * hop;
        // Squat on landing, stretch in the air.
        squash(pose, 0.08f * (1 - hop) * (1 - hop) - 0.04f * hop);
    } else {
        // Breathing in and out.
        pose.scaleY = 1 + 0.025f * wave;
        pose.scaleX = 1 - 0.012f * wave;
    }
    return pose;
}

} // namespace Skeletal
