/*
 * Builds the SVG text of an icon from its recipe. The entry point picks a drawing by shape name
 * and wraps the result in a document whose units are pixels, while small helpers format numbers,
 * points and single elements. Most coordinates are fractions of the width and height, so a shape
 * scales with its icon, while stroke widths and small margins are fixed. Later elements cover
 * earlier ones, so the order of concatenation is the drawing order.
 */
#include "tools/atlas/IconSvg.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace AtlasTool {
namespace {

// Rounds to one decimal, so 23.333 becomes "23.3" and 40 stays "40". The stream's default six
// significant digits are enough for icon sizes up to 1024.
std::string num(double v)
{
    std::ostringstream out;
    out << std::round(v * 10) / 10;
    return out.str();
}

// Only rx is written; SVG uses the same radius vertically when ry is absent. Passing "none" as
// line leaves out the border.
std::string rect(
    double x, double y, double w, double h, double r, const std::string& fill, const std::string& line, double stroke)
{
    return "<rect x='" + num(x) + "' y='" + num(y) + "' width='" + num(w) + "' height='" + num(h) + "' rx='" + num(r)
        + "' fill='" + fill + "' stroke='" + line + "' stroke-width='" + num(stroke) + "'/>";
}

std::string polygon(const std::string& points, const std::string& fill, const std::string& line, double stroke)
{
    return "<polygon points='" + points + "' fill='" + fill + "' stroke='" + line + "' stroke-width='" + num(stroke)
        + "' stroke-linejoin='round'/>";
}

std::string ellipse(
    double cx, double cy, double rx, double ry, const std::string& fill, const std::string& line, double stroke)
{
    return "<ellipse cx='" + num(cx) + "' cy='" + num(cy) + "' rx='" + num(rx) + "' ry='" + num(ry) + "' fill='" + fill
        + "' stroke='" + line + "' stroke-width='" + num(stroke) + "'/>";
}

// The trailing space separates points, so calls can simply be joined with + into a list.
std::string pt(double x, double y)
{
    return num(x) + "," + num(y) + " ";
}

// Windows of one floor of a building, between heights y0 and y1.
std::string windows(double w, double y0, double y1, const std::string& glass, const std::string& line)
{
    // The windows take 45% of the floor's height and are centred in it: a floor from 0 to 40 gets
    // windows 18 high starting at 11. Horizontally they span 20-36% and 64-80% of the width,
    // mirrored about the middle.
    const double wh = (y1 - y0) * 0.45;
    const double ww = w * 0.16;
    const double wy = y0 + (y1 - y0 - wh) / 2;
    return rect(w * 0.2, wy, ww, wh, 2, glass, line, 2) + rect(w * 0.64, wy, ww, wh, 2, glass, line, 2);
}

std::string building(const IconRecipe& s, double w, double h)
{
    // With more than one floor the roof is lower, leaving more height for the body. At h = 100 and
    // two floors the roof takes 22, the body 76 and each floor 38; the last 2 units leave room for
    // the bottom stroke.
    const double roofH = h * (s.floors > 1 ? 0.22 : 0.32);
    const double bodyTop = roofH;
    const double bodyH = h - roofH - 2;
    std::string svg = rect(w * 0.1, bodyTop, w * 0.8, bodyH, 3, s.fill, s.line, 3);
    const double floorH = bodyH / s.floors;
    for (int f = 0; f < s.floors; ++f) {
        const double y0 = bodyTop + floorH * f;
        // Floors are counted from the top down, so the last one is the ground floor and gets the
        // door instead of the usual windows.
        if (f == s.floors - 1) {
            svg += rect(w * 0.42, y0 + floorH * 0.35, w * 0.16, floorH * 0.65 - 1, 2, s.line, s.line, 1);
        } else {
            svg += windows(w, y0, y0 + floorH, "#CFE8FF", s.line);
        }
        // A single-floor house has no upper floor to carry windows, so two smaller ones flank its
        // door, which spans 42-58% of the width.
        if (f == s.floors - 1 && s.floors == 1) {
            svg += rect(w * 0.16, y0 + floorH * 0.3, w * 0.16, floorH * 0.3, 2, "#CFE8FF", s.line, 2);
            svg += rect(w * 0.68, y0 + floorH * 0.3, w * 0.16, floorH * 0.3, 2, "#CFE8FF", s.line, 2);
        }
    }
    // Drawn last and reaching 2 units below the top of the body, so that it hides the body's upper
    // edge.
    svg += polygon(pt(2, roofH + 2) + pt(w / 2, 2) + pt(w - 2, roofH + 2), s.line, "#2B2B2B", 3);
    return svg;
}

std::string scaffold(const IconRecipe& s, double w, double h)
{
    // Step 1 shows the frame, step 2 half-built walls inside it.
    const double top = h * 0.08;
    std::string svg;
    // The walls come first so that the beams drawn afterwards stand in front of them. Any step
    // below 2 shows the bare frame.
    if (s.step >= 2) {
        svg += rect(w * 0.14, h * 0.5, w * 0.72, h * 0.5 - 2, 2, s.fill, s.line, 2);
    }
    const std::string beam = "#8B5A2B";
    for (double x : {w * 0.12, w * 0.5, w * 0.88}) {
        svg += rect(x - 4, top, 8, h - top - 2, 1, beam, "#4A2F14", 1.5);
    }
    // Two levels per floor plus a closing one. With one floor or more this is at least 3, so the
    // division by levels - 1 holds. At h = 100 and one floor, the beams lie at 8, 50 and 92.
    const int levels = s.floors * 2 + 1;
    for (int i = 0; i < levels; ++i) {
        const double y = top + (h - top - 8) * i / (levels - 1);
        svg += rect(w * 0.08, y, w * 0.84, 7, 1, beam, "#4A2F14", 1.5);
    }
    // A diagonal brace from bottom left to top right, across all the beams.
    svg += "<line x1='" + num(w * 0.12) + "' y1='" + num(h - 4) + "' x2='" + num(w * 0.88) + "' y2='" + num(top)
        + "' stroke='#4A2F14' stroke-width='4'/>";
    return svg;
}

std::string ruin(const IconRecipe& s, double w, double h)
{
    const double top = h * 0.2;
    // The outline runs up the left side, along the broken top and down the right side; the polygon
    // closes itself along the bottom.
    std::string jag = pt(w * 0.1, h - 2) + pt(w * 0.1, top + h * 0.1);
    const int teeth = 6;
    // Seven points alternate between the top and 14% of the height below it. As teeth is even,
    // both ends are high points, at 10% and 90% of the width.
    for (int i = 0; i <= teeth; ++i) {
        const double x = w * 0.1 + w * 0.8 * i / teeth;
        jag += pt(x, i % 2 == 0 ? top : top + h * 0.14);
    }
    jag += pt(w * 0.9, h - 2);
    std::string svg = polygon(jag, s.fill, s.line, 3);
    // Two cracks. Without "none" as fill, SVG would fill the area enclosed by each open line.
    svg += "<polyline points='" + pt(w * 0.3, top + h * 0.15) + pt(w * 0.38, h * 0.55) + pt(w * 0.3, h * 0.7)
        + pt(w * 0.4, h * 0.95) + "' fill='none' stroke='" + s.line + "' stroke-width='3'/>";
    svg += "<polyline points='" + pt(w * 0.7, top + h * 0.1) + pt(w * 0.62, h * 0.5) + pt(w * 0.72, h * 0.8)
        + "' fill='none' stroke='" + s.line + "' stroke-width='3'/>";
    // Rubble at the foot, drawn over the wall and the cracks.
    svg += rect(w * 0.05, h - h * 0.12, w * 0.22, h * 0.1, 3, "#7A7A7A", "#3A3A3A", 2);
    svg += rect(w * 0.7, h - h * 0.1, w * 0.25, h * 0.08, 3, "#7A7A7A", "#3A3A3A", 2);
    return svg;
}

std::string star(double w, double h, const std::string& fill, const std::string& line)
{
    std::string points;
    // Outer and inner points alternate every 36 degrees. The first angle is -90 degrees, which
    // points up because y grows downwards. For a 100 by 100 icon the first point is 50,5 and the
    // second, on the inner radius, 61.8,36.8.
    for (int i = 0; i < 10; ++i) {
        const double angle = M_PI / 5 * i - M_PI / 2;
        const double r = i % 2 == 0 ? 0.48 : 0.2;
        points += pt(w / 2 + std::cos(angle) * w * r, h * 0.53 + std::sin(angle) * h * r);
    }
    return polygon(points, fill, line, 2.5);
}

} // namespace

std::string IconSvg(const IconRecipe& s)
{
    const double w = s.width;
    const double h = s.height;
    std::string body;
    if (s.shape == "solid") {
        body = rect(0, 0, w, h, 0, s.fill, "none", 0);
    } else if (s.shape == "button") {
        body = rect(2, 2, w - 4, h - 4, h * 0.3, s.fill, s.line, 3)
            + rect(w * 0.08, h * 0.12, w * 0.84, h * 0.3, h * 0.15, "#FFFFFF", "none", 0);
        // The highlight is the last element, so rfind places the opacity in it alone and the
        // button beneath stays opaque.
        body.insert(body.rfind("/>"), " fill-opacity='0.25'");
    } else if (s.shape == "badge") {
        body = rect(2, 2, w - 4, h - 4, 6, s.fill, s.line, 4);
    } else if (s.shape == "coin") {
        // The inner ring has no fill, so the coin's colour shows through.
        body = ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, s.fill, s.line, 3)
            + ellipse(w / 2, h / 2, w * 0.33, h * 0.33, "none", s.line, 1.5);
    } else if (s.shape == "gem") {
        body = polygon(pt(w * 0.25, 3) + pt(w * 0.75, 3) + pt(w - 2, h * 0.35) + pt(w / 2, h - 2) + pt(2, h * 0.35),
                   s.fill, s.line, 2.5)
            + polygon(pt(2, h * 0.35) + pt(w - 2, h * 0.35) + pt(w / 2, h - 2), "#FFFFFF", "none", 0);
        // As with the button, only the last polygon, the lower facet, becomes translucent.
        body.insert(body.rfind("/>"), " fill-opacity='0.2'");
    } else if (s.shape == "star") {
        body = star(w, h, s.fill, s.line);
    } else if (s.shape == "heart") {
        // Two mirrored curves run from the bottom tip to the notch at 28% of the height and back.
        // Some control points lie outside the icon, such as -0.1 w, but they only pull the curve
        // outwards; the curve itself stays inside.
        body = "<path d='M" + num(w / 2) + "," + num(h * 0.9) + " C" + num(-w * 0.1) + "," + num(h * 0.45) + " "
            + num(w * 0.2) + "," + num(-h * 0.1) + " " + num(w / 2) + "," + num(h * 0.28) + " C" + num(w * 0.8) + ","
            + num(-h * 0.1) + " " + num(w * 1.1) + "," + num(h * 0.45) + " " + num(w / 2) + "," + num(h * 0.9)
            + " Z' fill='" + s.fill + "' stroke='" + s.line + "' stroke-width='2.5'/>";
    } else if (s.shape == "shield") {
        body = "<path d='M3,3 H" + num(w - 3) + " V" + num(h * 0.55) + " Q" + num(w - 3) + "," + num(h * 0.85) + " "
            + num(w / 2) + "," + num(h - 2) + " Q3," + num(h * 0.85) + " 3," + num(h * 0.55) + " Z' fill='" + s.fill
            + "' stroke='" + s.line + "' stroke-width='3'/>";
    } else if (s.shape == "ticket") {
        // V-shaped notches in both short sides.
        body = polygon(pt(2, h * 0.15) + pt(w - 2, h * 0.15) + pt(w - 2, h * 0.38) + pt(w * 0.9, h / 2)
                + pt(w - 2, h * 0.62) + pt(w - 2, h * 0.85) + pt(2, h * 0.85) + pt(2, h * 0.62) + pt(w * 0.1, h / 2)
                + pt(2, h * 0.38),
            s.fill, s.line, 2.5);
    } else if (s.shape == "balloon") {
        // The tail starts at 70% of the height and the bubble ends just below 72%, so the bubble,
        // drawn second, covers the joint.
        body = polygon(pt(w * 0.35, h * 0.7) + pt(w * 0.5, h - 2) + pt(w * 0.6, h * 0.7), s.fill, s.line, 2.5)
            + rect(2, 2, w - 4, h * 0.72, h * 0.2, s.fill, s.line, 2.5);
    } else if (s.shape == "house") {
        body = building(s, w, h);
    } else if (s.shape == "scaffold") {
        body = scaffold(s, w, h);
    } else if (s.shape == "ruin") {
        body = ruin(s, w, h);
    } else {
        throw std::runtime_error("Icon " + s.name + " has the unknown shape " + s.shape);
    }
    // The viewBox equals the pixel size, so one unit in the shapes above is one pixel at the
    // icon's own size.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(s.width) + "' height='"
        + std::to_string(s.height) + "' viewBox='0 0 " + std::to_string(s.width) + " " + std::to_string(s.height) + "'>"
        + body + "</svg>";
}

} // namespace AtlasTool
