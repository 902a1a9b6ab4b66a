/*
 * Draws a skeleton as simple shapes posed by its motion. Draw hands outfitted and picture figures
 * to their own types; for the others it wraps the area in a Frame, gets a Pose from motion and
 * phase, and passes both to the blob or the humanoid drawing. Those two work in a unit square
 * facing right, and only Frame deals with the real area and the mirroring. They fill from back to
 * front, the eye after the head it sits on, so the order of the calls matters.
 */
#include "engine/skeleton/SkeletonFigure.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/skeleton/OutfittedFigure.h"
#include "engine/skeleton/PictureFigure.h"
#include "engine/ui/Painter.h"

namespace Skeletal {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;

// Maps the figure's own unit square (x 0..1 facing right, y 0..1 up) onto the area.
struct Frame {
    // Held by reference, so a Frame must not outlive the rectangle it was made from.
    const UI::Rect& area;
    bool mirrored;

    Engine::Vector2 at(float x, float y) const
    {
        // Mirroring happens before scaling: x = 0.2 becomes 0.8, which in an area from 100 to 150
        // lands at 140.
        const float fx = mirrored ? 1 - x : x;
        return {area.xMin + fx * area.Width(), area.yMin + y * area.Height()};
    }
    UI::Rect box(float x0, float y0, float x1, float y1) const
    {
        const Engine::Vector2 a = at(x0, y0);
        const Engine::Vector2 b = at(x1, y1);
        // Mirroring swaps left and right, so 0.2..0.4 arrives as 0.8..0.6; min and max put the
        // edges back in order.
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // A bar of `thickness` from (x, y) along `angle` (0 = pointing right, counter-clockwise) for `length`.
    std::vector<Engine::Vector2> bar(float x, float y, float angle, float length, float thickness) const
    {
        const float dx = std::cos(angle);
        const float dy = std::sin(angle);
        // Half the thickness at right angles to the bar: angle 0 and thickness 0.09 give (0,
        // 0.045). The corners are worked out in the unit square, so in an area that is not square
        // the bar's drawn length and thickness vary with its angle.
        const float nx = -dy * thickness / 2;
        const float ny = dx * thickness / 2;
        return {at(x + nx, y + ny), at(x + dx * length + nx, y + dy * length + ny),
            at(x + dx * length - nx, y + dy * length - ny), at(x - nx, y - ny)};
    }
};

UI::Colour shaded(const UI::Colour& colour, const UI::Colour& tint, float alpha, float light = 1)
{
    // The tint's own alpha is ignored; opacity comes from the colour and `alpha`. `light` darkens
    // the colour without touching opacity.
    return {colour.r * tint.r * light, colour.g * tint.g * light, colour.b * tint.b * light, colour.a * alpha};
}

struct Pose {
    float bob = 0; // body up or down
    float lean = 0; // towards the facing side
    float stride = 0; // leg swing, -1..1
    // In radians, in the sense of Frame::bar: the resting arm points forwards, about 34 degrees
    // below level.
    float armAngle = -0.6f;
    float fall = 0; // 0 standing .. 1 lying
};

// Sets only what the motion moves; other fields keep their resting values. Idle has no branch of
// its own and takes the last one.
Pose poseOf(const std::string& motion, float phase)
{
    const float wave = std::sin(Tau * phase);
    Pose pose;
    if (motion == "walk") {
        pose.stride = wave;
        // The absolute value makes the body rise twice per cycle, once for each step: phases 0.25
        // and 0.75 both give 0.02, while the stride is 1 and then -1.
        pose.bob = std::abs(wave) * 0.02f;
        pose.armAngle = -1.2f - wave * 0.5f;
    } else if (motion == "attack") {
        pose.lean = std::sin(std::numbers::pi_v<float> * phase) * 0.06f;
        // The arm swings down from 1.2 to -0.8, which it reaches at phase 0.625 (1 / 1.6), and
        // then holds there.
        pose.armAngle = 1.2f - 2.0f * std::min(phase * 1.6f, 1.0f);
    } else if (motion == "hit") {
        pose.lean = -std::sin(std::numbers::pi_v<float> * phase) * 0.08f;
    } else if (motion == "die") {
        // The fall is complete at about phase 0.77 (1 / 1.3), and the figure lies still for the
        // rest.
        pose.fall = std::min(phase * 1.3f, 1.0f);
    } else if (motion == "cheer") {
        pose.bob = std::abs(wave) * 0.08f;
        pose.armAngle = 1.3f;
    } else {
        pose.bob = wave * 0.015f;
    }
    return pose;
}

void drawHumanoid(
    UI::Painter& p, const Frame& f, const SkeletonSkin& skin, const Pose& pose, const UI::Colour& tint, float alpha)
{
    const UI::Colour body = shaded(skin.body, tint, alpha);
    const UI::Colour legs = shaded(skin.body, tint, alpha, 0.7f);
    const UI::Colour head = shaded(skin.head, tint, alpha);
    const UI::Colour accent = shaded(skin.accent, tint, alpha);
    const UI::Colour eye = shaded({0.1f, 0.1f, 0.12f, 1}, tint, alpha);
    // A falling figure sinks and its upper parts slide towards its back.
    const float sink = pose.fall * 0.45f;
    const float slide = -pose.fall * 0.25f;
    // Shared by body, arm, head and eye so that they stay together. At a full fall it is -0.45 and
    // the head's top drops from 0.96 to 0.51; the legs only shorten, their top going from 0.32 to
    // 0.095.
    const float lift = pose.bob - sink;
    // Only the leg that swings forwards leaves the ground: this one for a positive stride, the
    // other for a negative one.
    const float legLift = std::max(0.0f, pose.stride) * 0.05f;
    p.FillRect(f.box(0.34f + pose.stride * 0.08f, legLift, 0.48f + pose.stride * 0.08f, 0.32f - sink * 0.5f), legs);
    p.FillRect(f.box(0.52f - pose.stride * 0.08f, std::max(0.0f, -pose.stride) * 0.05f, 0.66f - pose.stride * 0.08f,
                   0.32f - sink * 0.5f),
        legs);
    const float x = 0.5f + pose.lean + slide;
    p.FillRect(f.box(x - 0.2f, 0.28f + lift, x + 0.2f, 0.66f + lift), body);
    p.FillPolygon(f.bar(x + 0.12f, 0.58f + lift, pose.armAngle, 0.36f, 0.09f), accent);
    p.FillEllipse(f.box(x - 0.2f, 0.64f + lift, x + 0.2f, 0.96f + lift), head);
    p.FillEllipse(f.box(x + 0.06f, 0.8f + lift, x + 0.13f, 0.86f + lift), eye);
}

void drawBlob(
    UI::Painter& p, const Frame& f, const SkeletonSkin& skin, const Pose& pose, const UI::Colour& tint, float alpha)
{
    // A bob flattens and widens the blob while its base stays at 0: a bob of 0.08 gives a squash
    // of 0.76 and a stretch of 1.16. The pose's stride and arm angle are not used here.
    const float squash = 1 - pose.bob * 3 - pose.fall * 0.6f;
    const float stretch = 1 + pose.bob * 2 + pose.fall * 0.2f;
    const float x = 0.5f + pose.lean;
    const float halfWidth = 0.45f * stretch;
    const float top = 0.7f * squash;
    p.FillEllipse(f.box(x - halfWidth, 0, x + halfWidth, top), shaded(skin.body, tint, alpha));
    p.FillEllipse(
        f.box(x - halfWidth * 0.5f, top * 0.55f, x + halfWidth * 0.2f, top * 0.9f), shaded(skin.head, tint, alpha));
    p.FillEllipse(f.box(x + 0.1f, top * 0.55f, x + 0.2f, top * 0.72f), shaded({0.1f, 0.1f, 0.12f, 1}, tint, alpha));
    p.FillEllipse(f.box(x - 0.3f, top * 0.15f, x - 0.1f, top * 0.35f), shaded(skin.accent, tint, alpha));
}

} // namespace

void SkeletonFigure::Draw(UI::Painter& painter, const UI::Rect& area, const UI::Colour& tint, float alpha) const
{
    if (figure == SkeletonData::Figure::Outfitted) {
        OutfittedFigure{skin, motion, phase, strike, mirrored}.Draw(painter, area, tint, alpha);
        return;
    }
    if (figure == SkeletonData::Figure::Picture) {
        PictureFigure{atlas, skin.picture, motion, phase, strike, mirrored}.Draw(painter, area, tint, alpha);
        return;
    }
    // From here on `strike` plays no part; the simple figures time an attack by phase alone.
    const Frame frame{area, mirrored};
    const Pose pose = poseOf(motion, phase);
    if (figure == SkeletonData::Figure::Blob) {
        drawBlob(painter, frame, skin, pose, tint, alpha);
    } else {
        drawHumanoid(painter, frame, skin, pose, tint, alpha);
    }
}

} // namespace Skeletal
