/*
 * Draws a figure whose outfit, headgear, face, back piece and hand pieces are picked by enum
 * values in its skin, as flat shapes handed to a FigurePen. OutfittedFigure::Draw works out the
 * pose, builds a Drawing from pen, skin and pose, and has the pen finish at the end. Drawing's
 * constructor turns the pose into a chain of bones (root, body, head, arms, weapon) which its
 * methods then only read. Depth comes from call order alone: a shape drawn later covers what lies
 * beneath it. Measures are in figure heights in the frame of the bone at hand, while mirroring,
 * tint, alpha and flash are left to the pen.
 */
#include "engine/skeleton/OutfittedFigure.h"

#include <cmath>
#include <numbers>

#include "engine/skeleton/FigurePen.h"
#include "engine/skeleton/OutfittedPose.h"

namespace Skeletal {
namespace {

using Engine::Vector2;
using Gear = SkeletonGear;
constexpr float Pi = std::numbers::pi_v<float>;
// Steps of flutter per unit. Rounding to eighths turns a flutter of 0.3 into 0.25 (0.3 * 8 = 2.4,
// rounded to 2). More steps give smoother cloth but more distinct shapes, and so more pictures to
// keep.
constexpr float FlutterSteps = 8;

// Materials that look the same whoever wears them. Body, head, hair, trim, accent and glow colours
// come from the skin instead.
const UI::Colour Steel = UI::Colour::FromHex("C9D3DC");
const UI::Colour DarkSteel = UI::Colour::FromHex("5A6470");
const UI::Colour Wood = UI::Colour::FromHex("B07A45");
const UI::Colour Gold = UI::Colour::FromHex("F2C230");
const UI::Colour Ivory = UI::Colour::FromHex("EFE6D0");
const UI::Colour Leather = UI::Colour::FromHex("7A5230");
const UI::Colour Cloth = UI::Colour::FromHex("F4F1EA");
const UI::Colour Eye = UI::Colour::FromHex("2B2B2B");
const UI::Colour Crust = UI::Colour::FromHex("D9A25F");
const UI::Colour Crumb = UI::Colour::FromHex("F3D29B");
const UI::Colour Sack = UI::Colour::FromHex("A1887F");
const UI::Colour Oilskin = UI::Colour::FromHex("FFD23F");
const UI::Colour BearFur = UI::Colour::FromHex("8D5A3B");
const UI::Colour WolfFur = UI::Colour::FromHex("8E9AA6");
const UI::Colour HoodDark = UI::Colour::FromHex("263238");
const UI::Colour Blush = UI::Colour::FromHex("F48FB1");
const UI::Colour Ember = UI::Colour::FromHex("FF5252");
const UI::Colour Muzzle = UI::Colour::FromHex("D7A98B");
const UI::Colour Horn = UI::Colour::FromHex("3E2723");
const UI::Colour HardHat = UI::Colour::FromHex("FFC107");

// Darkens for k below 1 by scaling the three channels; alpha is kept, so a translucent colour
// stays as translucent as it was.
UI::Colour shade(const UI::Colour& c, float k)
{
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Moves each channel the share k of its way to white: 0.2 with k = 0.5 becomes 0.6. With k from 0
// to 1 the result cannot leave the range 0 to 1.
UI::Colour light(const UI::Colour& c, float k)
{
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

// Multiplies the alpha rather than setting it, so a colour that is already translucent gets
// fainter still.
UI::Colour faded(const UI::Colour& c, float alpha)
{
    return {c.r, c.g, c.b, c.a * alpha};
}

// Body measures, in figure heights.
constexpr float HipHeight = 0.26f;
// With the leg hung 0.02 above the hip and the shoe reaching 0.035 below its end, a straight leg's
// sole lies at 0.26 + 0.02 - 0.23 - 0.035 = 0.015, just above the ground. Changing one of these
// measures lifts or sinks the feet.
constexpr float LegLength = 0.23f;
constexpr float ArmLength = 0.19f;
// In an upright pose the bare head ends at 0.26 + 0.44 + 0.185 = 0.885. Headgear goes further: the
// wizard hat's tip, 0.46 above the head's centre, comes to 1.16, beyond the nominal height of 1.
constexpr float HeadRx = 0.2f;
constexpr float HeadRy = 0.185f;
constexpr Vector2 HeadCentre{0.02f, 0.44f}; // from the hip
// Shoulders are offsets from the hip in the body's frame, so they move along when the body leans,
// though the arms hanging from them keep their own turn.
constexpr Vector2 FrontShoulder{0.05f, 0.21f};
constexpr Vector2 BackShoulder{-0.06f, 0.21f};

// One drawing of one figure. It keeps references to the pen, skin and pose, so those must outlive
// it, and it works out its bones once, so a later change to the pose would not move them.
class Drawing {
public:
    // Builds the bones from the ground up. Falling turns the root and shifts it by the sine of the
    // angle, and the rest follows. A positive lean turns the body clockwise, that is forward; the
    // head takes 0.4 of that back and sways with the flutter unless the figure is falling. Arms
    // and weapon use Placed with root.angle added: their position follows the body, but their turn
    // ignores the lean, so the pose's arm and weapon angles are relative to the root.
    Drawing(FigurePen& pen, const SkeletonSkin& skin, const OutfittedPose& pose)
        : p(pen)
        , s(skin)
        , g(skin.gear)
        , pose(pose)
        , root{{0.36f * std::sin(pose.fall), 0.1f * std::sin(pose.fall)}, pose.fall}
        , body(root.Child({pose.reach, HipHeight + pose.bob}, -pose.lean))
        , head(body.Child(HeadCentre, pose.lean * 0.4f + 0.03f * pose.flutter * (pose.fall > 0 ? 0 : 1)))
        , frontArm(body.Placed(FrontShoulder, root.angle + pose.armFront))
        , backArm(body.Placed(BackShoulder, root.angle + pose.armBack))
        , frontHand(frontArm.At({0, -ArmLength}))
        , backHand(backArm.At({0, -ArmLength}))
        , weapon{frontHand, root.angle + pose.weapon}
    {
    }

    // Paints from back to front. The back arm goes before the torso and the front arm after it;
    // the back hand's piece waits until body and head are done, because it is held across them.
    // The front hand comes last so that its fingers close over the grip of the weapon.
    void Draw()
    {
        shadow();
        aura();
        backGear();
        legs();
        arm(backArm, shade(s.body, 0.78f), true);
        torso();
        headBehind();
        headBase();
        face();
        headgear();
        offhand();
        arm(frontArm, s.body, false);
        held();
        hand(frontHand);
    }

private:
    // On the ground, so it stays put while the figure jumps or falls.
    void shadow()
    {
        // Lying down, the figure covers more ground: at a fall of a quarter turn the half-width
        // grows from 0.24 to 0.54 and the centre moves 0.18 along. The bone has no turn, as the
        // ground does not tip with the figure.
        const float reach = 0.24f + 0.3f * std::sin(pose.fall);
        p.Haze(Bone{{0.18f * std::sin(pose.fall), 0}, 0}, {0, 0}, reach, 0.04f, {0, 0, 0, 0.22f});
    }

    // The sweep of a blade through the air behind it as it strikes: a thin arc that fades along its way.
    void trail(float length)
    {
        // Outside a strike there is no spark and no sweep. The same test opens spark() and
        // muzzle(), so callers need not ask first.
        if (pose.spark <= 0) {
            return;
        }
        const Vector2 hand = weapon.origin;
        constexpr int Steps = 4;
        // Four slices of 0.3 radians, 1.2 in all, go counter-clockwise from the weapon's present
        // angle, with strengths 1, 0.75, 0.5 and 0.25. The corners are taken through two bones
        // that share the hand as origin, which gives points in figure units; hence the plain
        // Bone{} they are drawn on.
        for (int i = 0; i < Steps; ++i) {
            const float a0 = weapon.angle + 0.3f * static_cast<float>(i);
            const float a1 = a0 + 0.3f;
            const Bone from{hand, a0};
            const Bone to{hand, a1};
            const float fade = 1 - static_cast<float>(i) / Steps;
            p.Veil(Bone{},
                {from.At({0, length * 0.62f}), from.At({0, length * 1.04f}), to.At({0, length}),
                    to.At({0, length * 0.7f})},
                {1, 1, 1, 0.5f * pose.spark * fade});
        }
    }

    void aura()
    {
        // A glow with zero alpha means the skin has none; face(), spark() and the greatsword make
        // the same test.
        if (s.glow.a <= 0) {
            return;
        }
        // Rings of falling strength outwards, as a soft glow.
        const float pulse = 1 + 0.04f * pose.flutter;
        // The largest ring comes first and the smaller ones lie on top, so their alphas add up
        // towards the middle. Sizes run 1, 0.88, 0.76, 0.64 and strengths 0.16, 0.20, 0.24, 0.28,
        // each scaled by the glow's own alpha.
        for (int ring = 0; ring < 4; ++ring) {
            const float size = pulse * (1.0f - 0.12f * static_cast<float>(ring));
            p.Haze(
                root, {0, 0.48f}, 0.42f * size, 0.54f * size, faded(s.glow, 0.16f + 0.04f * static_cast<float>(ring)));
        }
    }

    void legs()
    {
        const UI::Colour trousers = g.outfit == Gear::Outfit::Armour ? DarkSteel : shade(s.body, 0.55f);
        // The far leg goes first and a shade darker, so that the near one covers it and the two
        // stay apart to the eye. The legs hang from the body's position but turn with the root, so
        // leaning does not swing them.
        for (const bool front : {false, true}) {
            const Bone leg
                = body.Placed({front ? 0.05f : -0.05f, 0.02f}, root.angle + (front ? pose.legFront : pose.legBack));
            const UI::Colour colour = front ? trousers : shade(trousers, 0.8f);
            p.Limb(leg, LegLength, 0.1f, colour);
            // The shoe hangs on the leg's bone and turns with it. It reaches 0.085 ahead of the
            // leg's axis and 0.045 behind, which makes the toe point the way the figure faces.
            p.Polygon(leg,
                {{-0.045f, -LegLength - 0.035f}, {0.085f, -LegLength - 0.035f}, {0.085f, -LegLength + 0.005f},
                    {0.03f, -LegLength + 0.03f}, {-0.045f, -LegLength + 0.03f}},
                front ? Leather : shade(Leather, 0.8f));
        }
    }

    // Draws the garment in the body's frame, so it leans with the body. Within a garment the base
    // shape goes first, then darker panels, then belt or border over the seams. An outfit without
    // a case of its own takes the default branch, which tells coat and armour apart from plain
    // clothes.
    void torso()
    {
        const UI::Colour cloth = s.body;
        switch (g.outfit) {
        case Gear::Outfit::Robe:
            p.Polygon(body, {{-0.19f, -0.21f}, {0.2f, -0.21f}, {0.15f, 0.25f}, {-0.13f, 0.25f}}, cloth);
            p.Polygon(body, {{0.02f, -0.21f}, {0.2f, -0.21f}, {0.15f, 0.05f}, {0.04f, 0.05f}}, shade(cloth, 0.85f));
            p.Bar(body, {-0.18f, -0.19f}, {0.19f, -0.19f}, 0.04f, s.trim);
            break;
        case Gear::Outfit::Skirt:
            p.Polygon(body, {{-0.14f, 0.0f}, {0.14f, 0.0f}, {0.13f, 0.25f}, {-0.13f, 0.25f}}, cloth);
            // Five pleats start 0.075 apart and are 0.07 wide at the top, leaving narrow gaps.
            // Even ones take the accent and odd ones a darker shade, so they read as folds.
            for (int i = 0; i < 5; ++i) {
                const float x = -0.15f + 0.075f * static_cast<float>(i);
                p.Polygon(body, {{x, 0.02f}, {x + 0.07f, 0.02f}, {x + 0.05f, -0.14f}, {x + 0.01f, -0.15f}},
                    i % 2 == 0 ? s.accent : shade(s.accent, 0.8f));
            }
            break;
        default: {
            // The coat hangs 0.12 below the hip, anything else here 0.05. The hem feeds the tail,
            // the body shape and its shaded panel, so the three stay lined up when it changes.
            const float hem = g.outfit == Gear::Outfit::Coat ? -0.12f : -0.05f;
            if (g.outfit == Gear::Outfit::Coat) {
                // The coat's tail is drawn before the body shape, which hides its upper edge. Only
                // the rear corner moves with the flutter, so the cloth swings while its root stays
                // put.
                p.Polygon(body,
                    {{-0.15f, 0.1f}, {-0.02f, 0.1f}, {-0.06f, hem}, {-0.2f + 0.03f * pose.flutter, hem + 0.01f}},
                    shade(cloth, 0.75f));
            }
            p.Polygon(body,
                {{-0.14f, hem + 0.04f}, {-0.1f, hem}, {0.11f, hem}, {0.15f, hem + 0.04f}, {0.14f, 0.23f}, {0.1f, 0.27f},
                    {-0.1f, 0.27f}, {-0.14f, 0.23f}},
                g.outfit == Gear::Outfit::Armour ? Steel : cloth);
            p.Polygon(body, {{0.02f, hem}, {0.11f, hem}, {0.15f, hem + 0.04f}, {0.14f, 0.1f}, {0.03f, 0.1f}},
                shade(g.outfit == Gear::Outfit::Armour ? Steel : cloth, 0.85f));
            // Armour paints the body shape in steel and lays a panel of the skin's body colour
            // over it, so the wearer's own colour still shows.
            if (g.outfit == Gear::Outfit::Armour) {
                p.Polygon(body, {{-0.08f, 0.05f}, {0.09f, 0.05f}, {0.1f, 0.2f}, {-0.07f, 0.2f}}, cloth);
            }
            p.Bar(body, {-0.135f, 0.04f}, {0.145f, 0.04f}, 0.045f, s.trim);
            p.Ellipse(body, {0.02f, 0.04f}, 0.03f, 0.03f, Gold);
            break;
        }
        }
        // The collar trims every outfit.
        p.Bar(body, {-0.09f, 0.25f}, {0.11f, 0.25f}, 0.04f, s.trim);
        if (g.outfit == Gear::Outfit::Armour) {
            // The shoulder plate belongs to the body, not to the arm, so it stays in place while
            // the arm swings. The front arm is drawn later and passes over it.
            p.Ellipse(body, {FrontShoulder.x + 0.01f, FrontShoulder.y}, 0.075f, 0.055f, Steel);
        }
    }

    // The back hand is drawn here unless it holds a piece, which it then covers (offhand()).
    void arm(const Bone& bone, const UI::Colour& sleeve, bool back)
    {
        // A fist fighter's front arm is bare and takes the head's colour in place of the sleeve
        // passed in. The back arm keeps its sleeve.
        const bool bare = g.weapon == Gear::Weapon::Fists && !back;
        p.Limb(bone, ArmLength, 0.085f, bare ? s.head : sleeve);
        if (back && g.offhand == Gear::Offhand::None) {
            hand(backHand, true);
        }
    }

    // A fist fighter gets larger gloves in the accent colour (radius 0.058 against 0.04), armour
    // brings steel gloves, and otherwise the hand has the head's colour. `at` is in figure units,
    // and the bone needs no turn because the hand is round. `back` darkens the hand by the same
    // idea as the far leg.
    void hand(Vector2 at, bool back = false)
    {
        const bool gloved = g.weapon == Gear::Weapon::Fists || g.outfit == Gear::Outfit::Armour;
        const UI::Colour colour = g.weapon == Gear::Weapon::Fists ? s.accent : (gloved ? DarkSteel : s.head);
        const float r = g.weapon == Gear::Weapon::Fists ? 0.058f : 0.04f;
        p.Ellipse(Bone{at, 0}, {0, 0}, r, r, back ? shade(colour, 0.85f) : colour);
    }

    // The back hand's piece, in front of the body as the far arm holds it across.
    void offhand()
    {
        // The holder sits 0.09 ahead of the back hand and 0.02 above it, and turns only with the
        // root. A shield or book thus stays upright while the arm swings, yet still tips over when
        // the figure falls.
        const Bone holder{{backHand.x + 0.09f, backHand.y + 0.02f}, root.angle};
        switch (g.offhand) {
        case Gear::Offhand::Shield:
            p.Ellipse(holder, {0, 0.02f}, 0.13f, 0.14f, s.trim);
            p.Ellipse(holder, {0, 0.02f}, 0.1f, 0.11f, s.accent);
            p.Ellipse(holder, {0, 0.02f}, 0.035f, 0.035f, Gold);
            break;
        case Gear::Offhand::TowerShield:
            p.Polygon(
                holder, {{-0.12f, 0.2f}, {0.13f, 0.2f}, {0.14f, -0.12f}, {0.0f, -0.24f}, {-0.13f, -0.12f}}, s.trim);
            p.Polygon(
                holder, {{-0.09f, 0.17f}, {0.1f, 0.17f}, {0.11f, -0.1f}, {0.0f, -0.2f}, {-0.1f, -0.1f}}, s.accent);
            p.Bar(holder, {0, 0.13f}, {0, -0.15f}, 0.04f, Gold);
            p.Bar(holder, {-0.07f, 0.04f}, {0.08f, 0.04f}, 0.04f, Gold);
            break;
        case Gear::Offhand::Book:
            p.Polygon(holder, {{-0.06f, -0.06f}, {0.07f, -0.06f}, {0.08f, 0.1f}, {-0.05f, 0.1f}}, Cloth);
            p.Polygon(holder, {{-0.08f, -0.07f}, {0.03f, -0.07f}, {0.04f, 0.11f}, {-0.07f, 0.11f}}, s.accent);
            p.Ellipse(holder, {-0.02f, 0.02f}, 0.025f, 0.025f, s.trim);
            break;
        case Gear::Offhand::Dagger:
            // Unlike the shields, the dagger follows the arm. A blade points along its bone's
            // upward axis, so turning it 0.6 Pi (108 degrees) clockwise from a hanging arm's angle
            // makes it point forward and slightly down.
            blade(Bone{backHand, root.angle + pose.armBack - Pi * 0.6f}, 0.17f, 0.035f, Steel);
            break;
        // Returns rather than breaks: arm() has already drawn the empty hand, and the call after
        // the switch would draw it again.
        case Gear::Offhand::None:
            return;
        }
        // Goes over the piece just drawn, so the hand is seen gripping it.
        hand(backHand, true);
    }

    // The bone's origin is where the hand grips, with the blade along its upward axis. The point
    // reaches 1.2 widths past `length`: a sword of length 0.34 and width 0.05 ends at 0.40. The
    // crossguard comes last to cover the joint of handle and blade, and its half-length of 1.4
    // widths grows with the blade.
    void blade(const Bone& grip, float length, float width, const UI::Colour& metal)
    {
        p.Bar(grip, {0, -0.05f}, {0, 0.01f}, 0.035f, Leather);
        p.Polygon(grip,
            {{-width / 2, 0.03f}, {width / 2, 0.03f}, {width / 2, length}, {0, length + width * 1.2f},
                {-width / 2, length}},
            metal);
        p.Bar(grip, {-width * 1.4f, 0.025f}, {width * 1.4f, 0.025f}, 0.03f, s.trim);
    }

    // A point on the weapon's axis in figure units, for effects that hang on a bone of their own
    // rather than on the weapon's.
    Vector2 tip(float length) const { return weapon.At({0, length}); }

    void spark(Vector2 at, float size)
    {
        if (pose.spark <= 0) {
            return;
        }
        // The glow's alpha is replaced by 1 because it sets the strength of the aura; here the
        // strength comes from pose.spark alone. Without a glow the accent stands in, lightened.
        const UI::Colour colour = s.glow.a > 0 ? UI::Colour{s.glow.r, s.glow.g, s.glow.b, 1} : light(s.accent, 0.4f);
        // The spark grows as well as brightens: at size 0.06 and a spark of 1 the bright core has
        // a radius of 0.09 and the faint halo around it 0.144.
        const float r = size * (0.5f + pose.spark);
        p.Haze(Bone{at, 0}, {0, 0}, r * 1.6f, r * 1.6f, faded(colour, 0.35f * pose.spark));
        p.Haze(Bone{at, 0}, {0, 0}, r, r, faded(light(colour, 0.6f), 0.9f * pose.spark));
    }

    // The weapon in the front hand.
    void held()
    {
        using W = Gear::Weapon;
        // In this frame the origin is the front hand, y runs along the weapon and negative y is
        // the part behind the grip. The bow differs: its limbs lie along y and its arrow along x.
        const Bone& w = weapon;
        switch (g.weapon) {
        case W::Sword:
            // The sweep goes before the blade, so the blade stays sharp on top. Its length is
            // chosen per weapon to match the reach, so lengthening a blade means changing both
            // numbers.
            trail(0.36f);
            blade(w, 0.34f, 0.05f, Steel);
            break;
        case W::Greatsword:
            trail(0.52f);
            blade(w, 0.5f, 0.08f, s.glow.a > 0 ? light(Steel, 0.3f) : Steel);
            break;
        case W::Dagger:
            trail(0.19f);
            blade(w, 0.17f, 0.04f, Steel);
            break;
        case W::Baguette:
            trail(0.38f);
            p.Bar(w, {0, -0.06f}, {0, 0.36f}, 0.07f, Crust);
            for (int i = 0; i < 3; ++i) {
                const float y = 0.06f + 0.1f * static_cast<float>(i);
                p.Bar(w, {-0.015f, y}, {0.015f, y + 0.04f}, 0.012f, Crumb);
            }
            break;
        case W::Spear:
            p.Bar(w, {0, -0.3f}, {0, 0.5f}, 0.03f, Wood);
            p.Polygon(w, {{-0.035f, 0.48f}, {0.035f, 0.48f}, {0, 0.62f}}, Steel);
            p.Polygon(w, {{0.015f, 0.42f}, {0.09f, 0.4f}, {0.015f, 0.36f}}, s.accent);
            break;
        case W::Trident:
            p.Bar(w, {0, -0.28f}, {0, 0.46f}, 0.03f, DarkSteel);
            p.Bar(w, {-0.06f, 0.46f}, {0.06f, 0.46f}, 0.03f, s.trim);
            // The middle prong is the longer one, 0.6 against 0.56. Comparing with 0 exactly works
            // because x is taken straight from the literals in the list.
            for (const float x : {-0.06f, 0.0f, 0.06f}) {
                p.Polygon(w, {{x - 0.015f, 0.46f}, {x + 0.015f, 0.46f}, {x, x == 0 ? 0.6f : 0.56f}}, s.trim);
            }
            break;
        case W::Staff:
            p.Bar(w, {0, -0.22f}, {0, 0.4f}, 0.032f, Wood);
            p.Polygon(w, {{0, 0.52f}, {0.05f, 0.44f}, {0, 0.37f}, {-0.05f, 0.44f}}, s.accent);
            spark(tip(0.44f), 0.06f);
            break;
        case W::OrbStaff:
            p.Bar(w, {0, -0.22f}, {0, 0.38f}, 0.032f, shade(Wood, 0.6f));
            p.Polygon(w, {{-0.05f, 0.36f}, {0.05f, 0.36f}, {0.06f, 0.42f}, {-0.06f, 0.42f}}, s.trim);
            p.Ellipse(w, {0, 0.46f}, 0.055f, 0.055f, light(s.accent, 0.25f));
            p.Ellipse(w, {-0.015f, 0.475f}, 0.018f, 0.018f, light(s.accent, 0.8f));
            spark(tip(0.46f), 0.07f);
            break;
        case W::Wand:
            p.Bar(w, {0, -0.03f}, {0, 0.2f}, 0.022f, s.trim);
            p.Polygon(w, {{0, 0.29f}, {0.04f, 0.22f}, {0, 0.19f}, {-0.04f, 0.22f}}, Gold);
            spark(tip(0.23f), 0.05f);
            break;
        case W::Totem:
            p.Bar(w, {0, -0.22f}, {0, 0.38f}, 0.035f, Wood);
            p.Ellipse(w, {0, 0.42f}, 0.055f, 0.06f, Ivory);
            p.Ellipse(w, {0.018f, 0.43f}, 0.013f, 0.016f, Eye);
            p.Polygon(w, {{-0.05f, 0.36f}, {-0.12f, 0.3f}, {-0.1f, 0.27f}}, s.accent);
            p.Polygon(w, {{0.05f, 0.36f}, {0.12f, 0.3f}, {0.1f, 0.27f}}, s.trim);
            spark(tip(0.42f), 0.06f);
            break;
        case W::Scythe:
            trail(0.48f);
            p.Bar(w, {0, -0.24f}, {0, 0.46f}, 0.032f, shade(Wood, 0.55f));
            // Two overlapping quads make the curve of the blade, since Polygon takes a convex
            // outline and a bent blade is not one.
            p.Polygon(w, {{0, 0.43f}, {0.06f, 0.48f}, {0.14f, 0.47f}, {0.03f, 0.4f}}, Steel);
            p.Polygon(w, {{0.13f, 0.47f}, {0.2f, 0.44f}, {0.25f, 0.37f}, {0.14f, 0.43f}}, Steel);
            break;
        case W::Hammer:
            trail(0.4f);
            p.Bar(w, {0, -0.06f}, {0, 0.32f}, 0.035f, Wood);
            p.Polygon(w, {{-0.1f, 0.28f}, {0.1f, 0.28f}, {0.11f, 0.4f}, {-0.11f, 0.4f}}, s.trim);
            p.Bar(w, {-0.07f, 0.34f}, {0.07f, 0.34f}, 0.025f, light(s.trim, 0.4f));
            break;
        case W::Mace:
            trail(0.33f);
            p.Bar(w, {0, -0.06f}, {0, 0.24f}, 0.03f, Wood);
            // Four spikes a quarter turn apart around the head's centre at 0.29. For a = 0 the tip
            // lies at (0.08, 0.29), with its base corners half a radian to either side on a radius
            // of 0.04. The ball drawn next has a radius of 0.05 and so hides the bases.
            for (const float a : {0.0f, 1.57f, 3.14f, 4.71f}) {
                p.Polygon(w,
                    {{0.04f * std::cos(a + 0.5f), 0.29f + 0.04f * std::sin(a + 0.5f)},
                        {0.08f * std::cos(a), 0.29f + 0.08f * std::sin(a)},
                        {0.04f * std::cos(a - 0.5f), 0.29f + 0.04f * std::sin(a - 0.5f)}},
                    Gold);
            }
            p.Ellipse(w, {0, 0.29f}, 0.05f, 0.05f, Gold);
            break;
        case W::Pickaxe:
            trail(0.33f);
            p.Bar(w, {0, -0.06f}, {0, 0.32f}, 0.032f, Wood);
            p.Polygon(w, {{-0.14f, 0.26f}, {0, 0.33f}, {0.14f, 0.26f}, {0, 0.3f}}, DarkSteel);
            break;
        case W::Bow:
            bow();
            break;
        case W::Gun:
            p.Polygon(w, {{-0.035f, -0.14f}, {0.04f, -0.1f}, {0.03f, 0.02f}, {-0.02f, 0.03f}}, Wood);
            p.Bar(w, {0, -0.02f}, {0, 0.4f}, 0.035f, DarkSteel);
            p.Bar(w, {-0.02f, 0.0f}, {-0.02f, 0.1f}, 0.02f, s.trim);
            muzzle(0.42f, 0.05f);
            break;
        case W::Cannon:
            p.Bar(w, {0, -0.16f}, {0, 0.32f}, 0.11f, DarkSteel);
            p.Bar(w, {-0.065f, 0.3f}, {0.065f, 0.3f}, 0.04f, s.trim);
            p.Bar(w, {-0.065f, -0.06f}, {0.065f, -0.06f}, 0.03f, s.trim);
            muzzle(0.36f, 0.09f);
            break;
        case W::Coins:
            // Draws nothing while pose.holding is false, which leaves the hand empty; the flask
            // does the same. Both hang on a bone without turn at the hand, so they stay upright
            // whatever the weapon's angle is.
            if (pose.holding) {
                p.Ellipse(Bone{frontHand, 0}, {0, 0.05f}, 0.1f, 0.085f, Sack);
                p.Bar(Bone{frontHand, 0}, {-0.045f, 0.135f}, {0.045f, 0.135f}, 0.03f, s.trim);
                p.Ellipse(Bone{frontHand, 0}, {0.0f, 0.05f}, 0.04f, 0.04f, Gold);
            }
            break;
        case W::Flask:
            if (pose.holding) {
                p.Bar(Bone{frontHand, 0}, {0, 0.07f}, {0, 0.17f}, 0.045f, Cloth);
                p.Ellipse(Bone{frontHand, 0}, {0, 0.04f}, 0.08f, 0.08f, light(s.accent, 0.2f));
                p.Ellipse(Bone{frontHand, 0}, {-0.025f, 0.065f}, 0.022f, 0.022f, light(s.accent, 0.8f));
            }
            break;
        case W::Fists:
        case W::None:
            break;
        }
    }

    void muzzle(float at, float size)
    {
        if (pose.spark <= 0) {
            return;
        }
        // Sets the size of both flame and glow. With a size of 0.05 and a spark of 1 it is 0.08,
        // so a flame starting at 0.42 ends at 0.42 + 0.208 = 0.628. As the spark dies down the
        // flame shrinks and fades together.
        const float k = size * (0.6f + pose.spark);
        p.Polygon(weapon, {{-k, at}, {0, at + k * 2.6f}, {k, at}}, faded(Gold, pose.spark));
        p.Haze(Bone{tip(at + k), 0}, {0, 0}, k * 1.4f, k * 1.4f, faded(light(Gold, 0.5f), 0.6f * pose.spark));
    }

    void bow()
    {
        // The string's middle is the only point that moves with the draw: at a pull of 1 it goes
        // from x = 0.02 back to -0.14, while both ends stay on the limbs. The points are turned
        // into figure units here, so the string is drawn on a plain bone; the wood uses the
        // weapon's own.
        const Bone& w = weapon;
        const Vector2 top = w.At({0.02f, 0.22f});
        const Vector2 bottom = w.At({0.02f, -0.22f});
        const Vector2 nock = w.At({0.02f - 0.16f * pose.pull, 0});
        const UI::Colour string{0.95f, 0.95f, 0.95f, 1};
        p.Bar(Bone{}, top, nock, 0.012f, string);
        p.Bar(Bone{}, nock, bottom, 0.012f, string);
        p.Polygon(w, {{0.02f, 0.22f}, {0.09f, 0.12f}, {0.11f, 0.0f}, {0.06f, 0.0f}, {0.04f, 0.12f}}, Wood);
        p.Polygon(w, {{0.02f, -0.22f}, {0.09f, -0.12f}, {0.11f, 0.0f}, {0.06f, 0.0f}, {0.04f, -0.12f}}, Wood);
        p.Bar(w, {0.075f, -0.04f}, {0.075f, 0.04f}, 0.04f, s.trim);
        // Below a slight pull there is no arrow. Its head stays at 0.28 and only the tail follows
        // the string, so at full pull the shaft runs from -0.14 to 0.24. A hand in the back hand's
        // shade then covers the nock.
        if (pose.pull > 0.05f) {
            p.Bar(Bone{}, nock, w.At({0.24f, 0}), 0.014f, Wood);
            p.Polygon(w, {{0.22f, 0.025f}, {0.28f, 0}, {0.22f, -0.025f}}, Steel);
            hand(nock, true);
        }
        spark(w.At({0.25f, 0}), 0.04f);
    }

    // Drawn before the legs and torso, so the body hides where these pieces are fastened. Capes
    // use the body's frame; quiver, wings and backpack use one moved to the back shoulder, which
    // leans with the body.
    void backGear()
    {
        const Bone back = body.Child(BackShoulder, 0);
        const float f = pose.flutter;
        switch (g.back) {
        case Gear::Back::Cape:
            // Only the outer lower corner sways, by 0.04 for a flutter of 1. The trim bar below
            // repeats the same two points and has to change along with them.
            p.Polygon(body, {{-0.1f, 0.26f}, {0.06f, 0.26f}, {-0.02f, -0.2f}, {-0.26f - 0.04f * f, -0.17f}},
                shade(s.accent, 0.8f));
            p.Bar(body, {-0.26f - 0.04f * f, -0.17f}, {-0.02f, -0.2f}, 0.03f, s.trim);
            break;
        case Gear::Back::Tatters:
            p.Polygon(body, {{-0.1f, 0.26f}, {0.06f, 0.26f}, {-0.02f, -0.14f}, {-0.22f - 0.04f * f, -0.1f}},
                shade(s.accent, 0.7f));
            // Three pointed strips overlap the cloth's lower edge and shift with the flutter, in
            // the cloth's own colour so that they merge with it.
            for (int i = 0; i < 3; ++i) {
                const float x = -0.2f + 0.07f * static_cast<float>(i) - 0.03f * f;
                p.Polygon(body, {{x, -0.08f}, {x + 0.07f, -0.1f}, {x + 0.02f, -0.22f}}, shade(s.accent, 0.7f));
            }
            break;
        case Gear::Back::Quiver:
            p.Polygon(back, {{-0.08f, -0.16f}, {-0.02f, -0.18f}, {0.06f, 0.1f}, {0.0f, 0.12f}}, Leather);
            for (const float x : {0.0f, 0.035f}) {
                p.Polygon(back, {{x - 0.01f, 0.1f}, {x + 0.04f, 0.11f}, {x + 0.03f, 0.19f}, {x - 0.02f, 0.17f}}, Cloth);
            }
            p.Bar(back, {-0.07f, -0.1f}, {0.0f, -0.12f}, 0.025f, s.trim);
            break;
        case Gear::Back::Wings:
        case Gear::Back::BatWings: {
            const bool bat = g.back == Gear::Back::BatWings;
            const UI::Colour wing = bat ? shade(s.accent, 0.55f) : Cloth;
            // The far wing goes first, turned 0.35 radians further and darker, then the near one
            // over it. The beat turns the bone and leaves the points alone, so a wing keeps the
            // same shapes in its own frame throughout the beat.
            for (const float spread : {0.35f, 0.0f}) {
                const Bone w = back.Child({0.02f, 0.02f}, 0.15f * f + spread);
                const UI::Colour colour = spread > 0 ? shade(wing, 0.85f) : wing;
                if (bat) {
                    p.Polygon(w, {{0, 0}, {-0.14f, 0.2f}, {-0.3f, 0.16f}, {-0.22f, 0.03f}}, colour);
                    p.Polygon(w, {{0, 0}, {-0.22f, 0.03f}, {-0.2f, -0.08f}}, colour);
                } else {
                    p.Polygon(w, {{0, 0}, {-0.1f, 0.2f}, {-0.28f, 0.22f}, {-0.3f, 0.1f}, {-0.16f, -0.06f}}, colour);
                    p.Polygon(
                        w, {{-0.02f, -0.02f}, {-0.2f, 0.02f}, {-0.24f, -0.06f}, {-0.1f, -0.12f}}, shade(colour, 0.92f));
                }
            }
            break;
        }
        case Gear::Back::Backpack:
            p.Polygon(back, {{-0.15f, -0.14f}, {0.02f, -0.14f}, {0.04f, 0.1f}, {-0.13f, 0.1f}}, Leather);
            p.Bar(back, {-0.15f, 0.12f}, {0.03f, 0.12f}, 0.07f, s.accent);
            p.Bar(back, {-0.13f, -0.03f}, {0.02f, -0.03f}, 0.025f, s.trim);
            break;
        case Gear::Back::None:
            break;
        }
    }

    // What shows behind the head: hoods, long hair, ears.
    void headBehind()
    {
        using H = Gear::Head;
        if (g.head == H::Hood || g.head == H::RainHood || g.head == H::BearHood || g.head == H::WolfHood) {
            // Larger than the head and shifted 0.03 back, so headBase() leaves a rim of it in
            // sight: 0.015 at the front (0.215 against 0.2) and 0.075 at the back.
            p.Ellipse(head, {-0.03f, 0.02f}, HeadRx + 0.045f, HeadRy + 0.05f, hoodColour());
        }
        if (g.face == Gear::Face::ElfEars) {
            // The ear's root lies under the head, which is drawn next; only the part beyond the
            // head's edge at -0.2 shows, out to the tip at -0.3.
            p.Polygon(head, {{-0.02f, 0.02f}, {-0.06f, -0.06f}, {-0.3f, 0.12f}}, s.head);
        }
    }

    // Shared by headBehind() and headgear(), so the back of a hood and its front cannot differ in
    // colour. A plain hood takes the accent.
    UI::Colour hoodColour() const
    {
        switch (g.head) {
        case Gear::Head::RainHood:
            return Oilskin;
        case Gear::Head::BearHood:
            return BearFur;
        case Gear::Head::WolfHood:
            return WolfFur;
        default:
            return s.accent;
        }
    }

    void headBase()
    {
        // Glowing eyes under a plain hood get a dark face without a blush. The other hoods keep
        // the head's colour even when the eyes glow.
        const bool deep = g.face == Gear::Face::Glow && g.head == Gear::Head::Hood;
        p.Ellipse(head, {0, 0}, HeadRx, HeadRy, deep ? HoodDark : s.head);
        if (!deep) {
            p.Haze(head, {0.1f, -0.07f}, 0.035f, 0.02f, faded(Blush, 0.55f));
        }
    }

    // Lists the headgear that leaves the hair in sight. Helmets, hoods and a head value of None
    // fall to the default and show none, so a new kind of headgear that should show hair has to be
    // added here.
    bool hairShows() const
    {
        using H = Gear::Head;
        switch (g.head) {
        case H::Hair:
        case H::Headband:
        case H::Circlet:
        case H::Halo:
        case H::Horns:
        case H::Goggles:
        case H::Cap:
        case H::Bandana:
        case H::TopHat:
        case H::Tricorn:
        case H::ChefHat:
        case H::WizardHat:
        case H::WitchHat:
        case H::Mitre:
        case H::JesterHat:
            return true;
        default:
            return false;
        }
    }

    // Hair goes first, then mask or skull, then the eyes, which must lie on top of those plates to
    // be seen. Scarf and beard follow to cover the lower face. headgear() runs afterwards and
    // covers the upper hair.
    void face()
    {
        using F = Gear::Face;
        if (hairShows()) {
            p.Polygon(head,
                {{-0.2f, -0.02f}, {-0.18f, 0.1f}, {-0.08f, 0.185f}, {0.08f, 0.18f}, {0.19f, 0.08f}, {0.12f, 0.05f},
                    {0.02f, 0.07f}, {-0.07f, 0.02f}, {-0.12f, -0.1f}},
                s.hair);
        }
        const bool glowing = g.face == F::Glow;
        // As in spark(), the glow's colour is used at full alpha, so a faint aura does not make
        // faint eyes. Glowing eyes without a glow colour fall back to Ember.
        const UI::Colour eye = glowing ? (s.glow.a > 0 ? UI::Colour{s.glow.r, s.glow.g, s.glow.b, 1} : Ember) : Eye;
        if (g.face == F::Mask) {
            p.Polygon(head, {{0.02f, 0.1f}, {0.19f, 0.08f}, {0.22f, -0.06f}, {0.12f, -0.17f}, {0.02f, -0.1f}}, Wood);
            p.Bar(head, {0.06f, -0.09f}, {0.18f, -0.1f}, 0.025f, s.accent);
            p.Bar(head, {0.05f, 0.07f}, {0.17f, 0.06f}, 0.02f, s.trim);
        }
        if (g.face == F::Skull) {
            p.Polygon(head,
                {{0.0f, 0.08f}, {0.12f, 0.12f}, {0.21f, 0.04f}, {0.2f, -0.1f}, {0.08f, -0.16f}, {0.0f, -0.06f}}, Ivory);
        }
        // Both eyes lie ahead of the head's centre, at 0.125 and 0.035, so the face appears turned
        // the way the figure faces.
        p.Haze(head, {0.125f, 0.0f}, 0.03f, 0.045f, eye);
        p.Haze(head, {0.035f, 0.0f}, 0.03f, 0.045f, eye);
        // The white glints would look wrong on eyes that give light themselves, so only ordinary
        // eyes get them.
        if (!glowing) {
            p.Haze(head, {0.12f, 0.015f}, 0.009f, 0.012f, UI::Colour::White());
            p.Haze(head, {0.035f, 0.015f}, 0.009f, 0.012f, UI::Colour::White());
        }
        if (g.face == F::Scarf) {
            p.Polygon(head, {{-0.05f, -0.04f}, {0.2f, -0.04f}, {0.19f, -0.12f}, {0.08f, -0.19f}, {-0.04f, -0.14f}},
                shade(s.accent, 0.8f));
            p.Polygon(head,
                {{-0.05f, -0.08f}, {-0.14f - 0.05f * pose.flutter, -0.16f}, {-0.1f, -0.2f}, {-0.03f, -0.13f}},
                shade(s.accent, 0.8f));
        }
        if (g.face == F::Beard) {
            p.Polygon(
                head, {{-0.03f, -0.05f}, {0.21f, -0.05f}, {0.15f, -0.2f}, {0.05f, -0.24f}, {-0.02f, -0.15f}}, Cloth);
        }
    }

    void headgear()
    {
        using H = Gear::Head;
        const UI::Colour a = s.accent;
        switch (g.head) {
        case H::None:
        case H::Hair:
            break;
        case H::Helmet:
        case H::PlumedHelmet:
        case H::WingedHelmet:
        case H::HornedHelmet:
            // Plume and horns go before the steel shell, which hides their roots. The wing goes
            // after it, as it is fixed to the outside.
            if (g.head == H::PlumedHelmet) {
                p.Polygon(
                    head, {{-0.04f, 0.2f}, {0.04f, 0.22f}, {-0.12f, 0.33f}, {-0.28f - 0.03f * pose.flutter, 0.2f}}, a);
            }
            if (g.head == H::HornedHelmet) {
                p.Polygon(head, {{-0.02f, 0.14f}, {0.06f, 0.16f}, {0.1f, 0.34f}}, Ivory);
                p.Polygon(head, {{-0.14f, 0.1f}, {-0.06f, 0.15f}, {-0.2f, 0.3f}}, shade(Ivory, 0.85f));
            }
            p.Polygon(head,
                {{-0.22f, -0.04f}, {-0.2f, 0.12f}, {-0.1f, 0.2f}, {0.06f, 0.21f}, {0.19f, 0.12f}, {0.22f, 0.03f},
                    {0.06f, 0.05f}, {0.0f, -0.02f}, {-0.08f, -0.12f}, {-0.2f, -0.1f}},
                Steel);
            p.Bar(head, {0.0f, 0.05f}, {0.22f, 0.04f}, 0.035f, s.trim);
            if (g.head == H::WingedHelmet) {
                p.Polygon(head, {{-0.14f, 0.08f}, {-0.08f, 0.12f}, {-0.2f, 0.3f}, {-0.3f, 0.24f}}, Cloth);
            }
            break;
        case H::Hood:
        case H::RainHood:
        case H::BearHood:
        case H::WolfHood: {
            const UI::Colour hood = hoodColour();
            // The flap over the back of the head, then the peak over the brow (each convex, so two pieces).
            p.Polygon(head, {{-0.24f, -0.12f}, {-0.235f, 0.08f}, {-0.02f, 0.08f}, {-0.03f, 0.02f}, {-0.1f, -0.15f}},
                shade(hood, 0.92f));
            p.Polygon(head,
                {{-0.2f, 0.07f}, {-0.18f, 0.15f}, {-0.1f, 0.22f}, {0.05f, 0.23f}, {0.18f, 0.15f}, {0.22f, 0.07f}},
                hood);
            if (g.head == H::RainHood) {
                p.Polygon(head, {{0.1f, 0.12f}, {0.3f, 0.06f}, {0.28f, 0.02f}, {0.1f, 0.05f}}, shade(hood, 0.85f));
            }
            if (g.head == H::BearHood) {
                p.Ellipse(head, {-0.14f, 0.21f}, 0.06f, 0.06f, hood);
                p.Ellipse(head, {0.08f, 0.24f}, 0.06f, 0.06f, hood);
                // Only the front ear gets a paler inside, which sets it apart from the one further
                // back.
                p.Ellipse(head, {0.08f, 0.24f}, 0.03f, 0.03f, Muzzle);
            }
            if (g.head == H::WolfHood) {
                p.Polygon(head, {{-0.16f, 0.16f}, {-0.06f, 0.21f}, {-0.16f, 0.36f}}, hood);
                p.Polygon(head, {{0.02f, 0.22f}, {0.12f, 0.19f}, {0.1f, 0.36f}}, hood);
                p.Polygon(head, {{0.04f, 0.2f}, {0.22f, 0.12f}, {0.3f, 0.09f}, {0.22f, 0.2f}}, shade(hood, 0.85f));
            }
            break;
        }
        case H::WizardHat:
        case H::WitchHat: {
            const bool witch = g.head == H::WitchHat;
            const float brim = witch ? 0.3f : 0.25f;
            p.Ellipse(head, {0, 0.13f}, brim, 0.045f, shade(a, 0.8f));
            p.Polygon(head, {{-0.15f, 0.13f}, {0.15f, 0.13f}, {0.02f, 0.36f}, {-0.08f, 0.37f}}, a);
            if (witch) {
                // The bent tip continues from the cone's upper edge, so its first two points must
                // equal the cone's last two. The witch's tip bends further back (-0.18 against
                // -0.12), and the wizard's hat has a gold patch instead of a wide brim.
                p.Polygon(head, {{-0.08f, 0.37f}, {0.02f, 0.36f}, {-0.18f, 0.44f}}, a);
            } else {
                p.Polygon(head, {{-0.08f, 0.37f}, {0.02f, 0.36f}, {-0.12f, 0.46f}}, a);
                p.Polygon(head, {{0.0f, 0.26f}, {0.03f, 0.22f}, {0.07f, 0.25f}, {0.03f, 0.29f}}, Gold);
            }
            // Drawn after brim and cone to cover the line where they meet.
            p.Bar(head, {-0.145f, 0.16f}, {0.145f, 0.16f}, 0.04f, s.trim);
            break;
        }
        case H::Cap:
            p.Polygon(head, {{-0.2f, 0.06f}, {-0.12f, 0.19f}, {0.08f, 0.2f}, {0.2f, 0.1f}, {0.2f, 0.06f}}, a);
            // A light feather, so it reads as one against the cap.
            p.Polygon(head, {{-0.1f, 0.17f}, {-0.07f, 0.185f}, {-0.2f, 0.3f}, {-0.27f, 0.29f}}, light(s.trim, 0.75f));
            break;
        case H::Mitre:
            p.Polygon(head, {{-0.13f, 0.1f}, {0.13f, 0.1f}, {0.14f, 0.3f}, {0.0f, 0.42f}, {-0.14f, 0.3f}}, Cloth);
            p.Bar(head, {0, 0.15f}, {0, 0.33f}, 0.03f, Gold);
            p.Bar(head, {-0.06f, 0.26f}, {0.06f, 0.26f}, 0.03f, Gold);
            p.Bar(head, {-0.13f, 0.12f}, {0.13f, 0.12f}, 0.04f, s.trim);
            break;
        case H::Headband:
        case H::Bandana:
            p.Bar(head, {-0.19f, 0.08f}, {0.19f, 0.1f}, 0.05f, a);
            p.Polygon(
                head, {{-0.18f, 0.08f}, {-0.16f, 0.1f}, {-0.33f - 0.03f * pose.flutter, 0.0f}, {-0.32f, -0.04f}}, a);
            // A bandana is the headband with its tails plus a cloth over the crown, hence the
            // shared case.
            if (g.head == H::Bandana) {
                p.Polygon(head, {{-0.19f, 0.08f}, {-0.1f, 0.18f}, {0.08f, 0.19f}, {0.19f, 0.1f}}, a);
            }
            break;
        case H::Circlet:
            p.Bar(head, {-0.19f, 0.08f}, {0.19f, 0.1f}, 0.028f, Gold);
            p.Polygon(head, {{0.1f, 0.09f}, {0.14f, 0.05f}, {0.18f, 0.09f}, {0.14f, 0.14f}}, a);
            break;
        case H::Halo:
            // Placed takes the position from the head but the turn from the root: the halo moves
            // with the head without tilting when it nods, and it tips over only when the figure
            // falls.
            p.Ellipse(head.Placed({0, 0.27f}, root.angle), {0, 0}, 0.15f, 0.045f, Gold);
            p.Ellipse(head.Placed({0, 0.27f}, root.angle), {0, 0}, 0.09f, 0.02f, light(Gold, 0.6f));
            break;
        case H::Horns:
            p.Polygon(head, {{0.0f, 0.14f}, {0.08f, 0.14f}, {0.1f, 0.32f}}, Horn);
            p.Polygon(head, {{-0.14f, 0.11f}, {-0.07f, 0.15f}, {-0.18f, 0.3f}}, Horn);
            break;
        case H::TopHat:
            p.Ellipse(head, {0, 0.15f}, 0.22f, 0.04f, Leather);
            p.Polygon(head, {{-0.12f, 0.15f}, {0.12f, 0.15f}, {0.12f, 0.38f}, {-0.12f, 0.38f}}, shade(Leather, 0.8f));
            p.Bar(head, {-0.12f, 0.19f}, {0.12f, 0.19f}, 0.045f, a);
            break;
        case H::Tricorn:
            p.Polygon(head, {{-0.28f, 0.12f}, {0.26f, 0.12f}, {0.12f, 0.28f}, {-0.14f, 0.29f}}, shade(Leather, 0.7f));
            p.Polygon(head, {{-0.28f, 0.12f}, {-0.18f, 0.11f}, {-0.3f, 0.22f}}, shade(Leather, 0.6f));
            p.Bar(head, {-0.2f, 0.14f}, {0.2f, 0.14f}, 0.03f, s.trim);
            break;
        case H::Goggles:
        case H::MinerHelmet:
            if (g.head == H::MinerHelmet) {
                p.Polygon(head,
                    {{-0.22f, 0.0f}, {-0.18f, 0.14f}, {-0.06f, 0.22f}, {0.1f, 0.21f}, {0.21f, 0.11f}, {0.24f, 0.04f}},
                    HardHat);
                p.Ellipse(head, {0.1f, 0.15f}, 0.045f, 0.045f, light(Gold, 0.7f));
                // The lamp's shine has no outline and spreads forward past the lamp, whose centre
                // is at x = 0.1.
                p.Haze(head, {0.14f, 0.15f}, 0.09f, 0.07f, faded(light(Gold, 0.7f), 0.4f));
            } else {
                p.Bar(head, {-0.19f, 0.1f}, {0.19f, 0.12f}, 0.035f, Leather);
                p.Ellipse(head, {0.12f, 0.13f}, 0.05f, 0.045f, s.trim);
                p.Ellipse(head, {0.12f, 0.13f}, 0.032f, 0.028f, light(s.accent, 0.5f));
                // The further lens is only a rim colour without glass, smaller than the near one.
                p.Ellipse(head, {0.02f, 0.14f}, 0.045f, 0.04f, s.trim);
            }
            break;
        case H::ChefHat:
            p.Bar(head, {-0.14f, 0.14f}, {0.14f, 0.14f}, 0.07f, Cloth);
            p.Ellipse(head, {-0.08f, 0.27f}, 0.1f, 0.09f, Cloth);
            p.Ellipse(head, {0.08f, 0.27f}, 0.1f, 0.09f, Cloth);
            p.Ellipse(head, {0, 0.32f}, 0.1f, 0.09f, Cloth);
            break;
        case H::JesterHat: {
            const UI::Colour other = s.trim;
            p.Polygon(head, {{-0.18f, 0.09f}, {0.0f, 0.14f}, {-0.34f, 0.3f}}, a);
            p.Polygon(head, {{-0.02f, 0.14f}, {0.18f, 0.09f}, {0.26f, 0.34f}}, other);
            // The bells sit exactly on the tips of the two horns, so their centres repeat those
            // points and must move with them.
            p.Ellipse(head, {-0.34f, 0.3f}, 0.035f, 0.035f, Gold);
            p.Ellipse(head, {0.26f, 0.34f}, 0.035f, 0.035f, Gold);
            p.Bar(head, {-0.19f, 0.1f}, {0.19f, 0.1f}, 0.05f, shade(a, 0.8f));
            break;
        }
        }
    }

    FigurePen& p;
    const SkeletonSkin& s;
    const SkeletonGear& g;
    const OutfittedPose& pose;
    // Members are initialised in the order they are declared here, and the bones build on one
    // another: body on root, head and arms on body, hands on arms, weapon on the front hand.
    // Moving one above what it depends on would make it read an uninitialised bone.
    Bone root;
    Bone body;
    Bone head;
    Bone frontArm;
    Bone backArm;
    Vector2 frontHand;
    Vector2 backHand;
    Bone weapon;
};

} // namespace

// Works from the figure's current motion, phase and strike and keeps nothing between calls, so
// drawing twice with the same state gives the same shapes.
void OutfittedFigure::Draw(UI::Painter& painter, const UI::Rect& area, const UI::Colour& tint, float alpha) const
{
    // The weapon chooses the style of the pose, so a change of weapon can change how the figure
    // moves as well as what it holds.
    OutfittedPose pose = OutfittedPose::Of(motion, phase, strike, OutfittedPose::StyleOf(skin.gear.weapon));
    // Cloth sways in steps too small to see, so that each of its few shapes is kept as a picture.
    pose.flutter = std::round(pose.flutter * FlutterSteps) / FlutterSteps;
    FigurePen pen(painter, area, mirrored, tint, alpha, pose.flash);
    Drawing(pen, skin, pose).Draw();
    // The pen holds a piece back until a shape on another bone begins. Without this call the last
    // one, which includes the front hand, would be missing.
    pen.Finish();
}

} // namespace Skeletal
