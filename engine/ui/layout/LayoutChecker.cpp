/*
 * Checks a parsed layout against what each kind of line may and must say, and gathers the faults
 * as text instead of stopping at the first. Check walks the tree through checkNode, which looks up
 * the form of an attribute with takes and tests its value with valueFault; root lines go through
 * checkRoot first. The names a value may refer to come from the theme and the catalogue. A new
 * kind needs an entry in knownKind and in takes, and one in required if it cannot do without some
 * attribute.
 */
#include "engine/ui/layout/LayoutChecker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace UI::Layout {
namespace {

// The form decides how valueFault tests a value. Text accepts anything; Number to Anchor are
// judged from the value alone; Sprite to Skeleton are looked up in the theme or the catalogue;
// Child is looked up among the line's own children.
enum class Form {
    Text,
    Number,
    Pair,
    Bool,
    Align,
    Overflow,
    Direction,
    Fill,
    Anchor,
    Sprite,
    Key,
    Font,
    Colour,
    Tween,
    Skeleton,
    Child
};

// One attribute and the form its value must have. The same key may have another form in another
// group: scale is one number in Placing but a pair in Tweening.
struct Attribute {
    std::string_view Key;
    Form Shape;
};

// Frame, ribbon and tween lines do not take this group; the other kinds do.
constexpr std::array Placing{Attribute{"at", Form::Pair}, Attribute{"anchor", Form::Anchor},
    Attribute{"active", Form::Bool}, Attribute{"scale", Form::Number}, Attribute{"collider", Form::Pair},
    Attribute{"tween", Form::Tween}, Attribute{"drag", Form::Bool}};
constexpr std::array Drawing{Attribute{"size", Form::Pair}, Attribute{"depth", Form::Number},
    Attribute{"layer", Form::Text}, Attribute{"pivot", Form::Pair}, Attribute{"colour", Form::Colour},
    Attribute{"alpha", Form::Number}};
// The atlas is plain text here because the test of the sprite looks it up, so an unknown atlas is
// reported under the key sprite.
constexpr std::array Picture{Attribute{"sprite", Form::Sprite}, Attribute{"atlas", Form::Text},
    Attribute{"pixel", Form::Bool}, Attribute{"fill", Form::Fill}};
constexpr std::array Writing{Attribute{"text", Form::Key}, Attribute{"literal", Form::Text},
    Attribute{"font", Form::Font}, Attribute{"fontsize", Form::Number}, Attribute{"align", Form::Align},
    Attribute{"wrap", Form::Number}, Attribute{"width", Form::Number}, Attribute{"overflow", Form::Overflow}};
constexpr std::array Captioning{Attribute{"text", Form::Key}, Attribute{"literal", Form::Text}};
// Block, close, bar and grid lines do not take Drawing, so their own groups list depth.
constexpr std::array Stacking{Attribute{"depth", Form::Number}};
constexpr std::array Ordering{Attribute{"order", Form::Number}};
constexpr std::array Closing{Attribute{"depth", Form::Number}, Attribute{"size", Form::Pair}};
constexpr std::array Framing{Attribute{"size", Form::Pair}, Attribute{"sprite", Form::Sprite}};
constexpr std::array Titling{Attribute{"at", Form::Pair}, Attribute{"text", Form::Key}};
constexpr std::array Toggling{
    Attribute{"check", Form::Child}, Attribute{"group", Form::Number}, Attribute{"none", Form::Bool}};
constexpr std::array Barring{
    Attribute{"size", Form::Pair}, Attribute{"depth", Form::Number}, Attribute{"fillsprite", Form::Sprite}};
constexpr std::array Figuring{Attribute{"skeleton", Form::Skeleton}, Attribute{"skin", Form::Text},
    Attribute{"animation", Form::Text}, Attribute{"loop", Form::Bool}};
constexpr std::array Tweening{Attribute{"scale", Form::Pair}, Attribute{"alpha", Form::Pair},
    Attribute{"move", Form::Pair}, Attribute{"seconds", Form::Number}, Attribute{"delay", Form::Number},
    Attribute{"realtime", Form::Bool}, Attribute{"play", Form::Bool}};
constexpr std::array Typing{Attribute{"font", Form::Font}, Attribute{"fontsize", Form::Number},
    Attribute{"align", Form::Align}, Attribute{"limit", Form::Number}};
constexpr std::array Listing{Attribute{"cell", Form::Text}, Attribute{"cellsize", Form::Pair},
    Attribute{"size", Form::Pair}, Attribute{"depth", Form::Number}, Attribute{"scroll", Form::Direction}};

// The attribute groups each kind takes.
bool takes(std::string_view kind, std::string_view key, Form& shape)
{
    // Writes the form into shape and returns true on a match. The calls below are joined by ||, so
    // the search stops at the first group that has the key, and shape keeps its old value when
    // none has it.
    const auto in = [&](const auto& group) {
        for (const Attribute& attribute : group) {
            if (attribute.Key == key) {
                shape = attribute.Shape;
                return true;
            }
        }
        return false;
    };
    if (kind == "object") {
        return in(Placing);
    }
    if (kind == "widget") {
        return in(Placing) || in(Drawing);
    }
    if (kind == "panel") {
        return in(Placing) || in(Drawing) || in(Ordering);
    }
    if (kind == "sprite") {
        return in(Placing) || in(Drawing) || in(Picture);
    }
    if (kind == "label") {
        return in(Placing) || in(Drawing) || in(Writing);
    }
    if (kind == "button") {
        return in(Placing) || in(Drawing) || in(Picture) || in(Captioning);
    }
    if (kind == "frame") {
        return in(Framing);
    }
    if (kind == "ribbon") {
        return in(Titling);
    }
    if (kind == "close") {
        return in(Placing) || in(Closing);
    }
    if (kind == "grid") {
        return in(Placing) || in(Listing);
    }
    if (kind == "tween") {
        return in(Tweening);
    }
    if (kind == "toggle") {
        return in(Placing) || in(Drawing) || in(Picture) || in(Toggling);
    }
    if (kind == "bar") {
        return in(Placing) || in(Barring);
    }
    if (kind == "figure") {
        return in(Placing) || in(Drawing) || in(Figuring);
    }
    if (kind == "block") {
        return in(Placing) || in(Stacking);
    }
    if (kind == "textfield") {
        return in(Placing) || in(Drawing) || in(Typing);
    }
    return false;
}

// What a kind cannot be built without.
std::vector<std::string_view> required(std::string_view kind)
{
    // A key listed here also has to be one that takes allows for the kind, or no line of that kind
    // could pass.
    if (kind == "sprite" || kind == "button") {
        return {"sprite"};
    }
    if (kind == "frame") {
        return {"size"};
    }
    if (kind == "grid") {
        return {"size", "cell", "cellsize"};
    }
    if (kind == "toggle") {
        return {"check"};
    }
    if (kind == "bar") {
        return {"size"};
    }
    if (kind == "figure") {
        return {"skeleton"};
    }
    return {};
}

// Has to name the same kinds as takes: one listed only there is refused as unknown, and one listed
// only here has all its attributes refused. Root lines are sent to checkRoot instead, and repeat
// lines are gone once Parse has unrolled the layout.
bool knownKind(std::string_view kind)
{
    for (std::string_view known : {"object", "widget", "panel", "sprite", "label", "button", "frame", "ribbon", "close",
             "grid", "toggle", "bar", "figure", "block", "textfield", "tween"}) {
        if (kind == known) {
            return true;
        }
    }
    return false;
}

bool isSide(std::string_view side)
{
    for (std::string_view known :
        {"BottomLeft", "Left", "TopLeft", "Top", "TopRight", "Right", "BottomRight", "Bottom", "Center"}) {
        if (side == known) {
            return true;
        }
    }
    return false;
}

// Empty when the value has the form, else what is wrong with it.
std::string valueFault(
    Form shape, const std::string& value, const Node& node, const Theme& theme, const Catalogue& known)
{
    // ParseNumber and ParsePair report bad text by throwing; the catch below turns the message
    // into the fault.
    try {
        switch (shape) {
        case Form::Text:
            return "";
        case Form::Number:
            ParseNumber(value);
            return "";
        case Form::Pair:
            ParsePair(value);
            return "";
        case Form::Bool:
            return value == "true" || value == "false" ? "" : "\"" + value + "\" is not true or false";
        case Form::Align:
            return value == "left" || value == "center" || value == "right" ? "" : "align is left, center or right";
        case Form::Overflow:
            return value == "freely" || value == "height" || value == "clamp" || value == "shrink"
                ? ""
                : "overflow is freely, height, clamp or shrink";
        case Form::Direction:
            return value == "vertical" || value == "horizontal" ? "" : "scroll is vertical or horizontal";
        case Form::Fill:
            return value == "horizontal" || value == "vertical" || value == "radial"
                ? ""
                : "fill is horizontal, vertical or radial";
        case Form::Anchor: {
            const std::size_t comma = value.find(',');
            // Without a comma, comma is npos and substr takes the whole value, so TopLeft passes
            // as it is. In TopLeft,10,-5 the side ends at the first comma and the rest, 10,-5, has
            // to be a pair.
            if (!isSide(std::string_view(value).substr(0, comma))) {
                return "\"" + value + "\" is not a side (TopLeft, Top, ..., Center)";
            }
            if (comma != std::string::npos) {
                ParsePair(std::string_view(value).substr(comma + 1));
            }
            return "";
        }
        case Form::Sprite: {
            // An empty picture is one the view chooses when it shows its data.
            if (value.empty()) {
                return "";
            }
            // Kinds that take a picture but no atlas, such as frame and bar, are looked up in the
            // default atlas.
            const std::string atlas = node.Get("atlas", DefaultAtlas);
            std::string folder = atlas;
            // The catalogue keys atlases in lower case, so atlas=UI is looked up as ui, while the
            // fault keeps the spelling of the file. The unsigned char parameter matters: tolower
            // is undefined for negative values other than EOF, which a plain char can hold.
            std::transform(
                folder.begin(), folder.end(), folder.begin(), [](unsigned char c) { return std::tolower(c); });
            const auto sprites = known.Sprites.find(folder);
            if (sprites == known.Sprites.end()) {
                return "no atlas \"" + atlas + "\"";
            }
            return sprites->second.count(value) != 0 ? "" : "the atlas " + atlas + " has no sprite \"" + value + "\"";
        }
        case Form::Key:
            return known.TextKeys.count(value) != 0 ? "" : "no text has the key \"" + value + "\"";
        case Form::Font:
            return theme.HasFont(value) ? "" : "the theme has no font \"" + value + "\"";
        case Form::Colour:
            return theme.HasColour(value) ? "" : "the theme has no colour \"" + value + "\"";
        case Form::Tween:
            return theme.HasTween(value) ? "" : "the theme has no tween \"" + value + "\"";
        case Form::Skeleton:
            return known.Skeletons.count(value) != 0 ? "" : "no skeleton \"" + value + "\"";
        case Form::Child:
            // Only direct children count. Repeats are unrolled by now, so a child made by one is
            // matched by its numbered name, such as mark0.
            for (const Node& child : node.Children) {
                if (child.Name == value) {
                    return "";
                }
            }
            return "no child \"" + value + "\" on the line";
        }
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

void checkNode(const Node& node, const Document& file, const Theme& theme, const Catalogue& known,
    std::vector<std::string>& faults);

// `root <kind> ...`: the kind's components and attributes on the template root itself, so a top-level line
// without children of its own. A frame makes its root's panel already.
void checkRoot(const Node& node, bool top, const Document& file, const Theme& theme, const Catalogue& known,
    std::vector<std::string>& faults)
{
    // The branches exclude each other, so a misplaced root line yields one fault and its
    // attributes are not looked at.
    if (!top) {
        faults.push_back(file.Where(node.Line, "a root line stands at the top of the file"));
    } else if (!node.Children.empty()) {
        faults.push_back(file.Where(node.Line, "a root line has no children: its children are the file's lines"));
    } else if (node.Name == "root" || node.Name == "frame" || !knownKind(node.Name)) {
        faults.push_back(file.Where(node.Line, "a root line needs a kind of widget, not \"" + node.Name + "\""));
    } else {
        // The word after root was parsed as the name, so "root panel order=2" arrives with the
        // kind root and the name panel. The copy takes the name as its kind and is checked like an
        // ordinary panel line. The recursion ends there, since the copy has a known kind and no
        // children.
        Node own = node;
        own.Kind = node.Name;
        checkNode(own, file, theme, known, faults);
    }
}

void checkNode(const Node& node, const Document& file, const Theme& theme, const Catalogue& known,
    std::vector<std::string>& faults)
{
    if (!knownKind(node.Kind)) {
        faults.push_back(file.Where(node.Line, "no kind \"" + node.Kind + "\""));
        // Without a known kind there is no list to check against, so neither the attributes nor
        // the children are looked at.
        return;
    }
    for (const std::string_view key : required(node.Kind)) {
        if (!node.Has(key)) {
            faults.push_back(file.Where(node.Line, "a " + node.Kind + " needs " + std::string(key) + "="));
        }
    }
    for (const auto& [key, value] : node.Attributes) {
        Form shape = Form::Text;
        if (!takes(node.Kind, key, shape)) {
            faults.push_back(file.Where(node.Line, "a " + node.Kind + " takes no attribute \"" + key + "\""));
        } else if (std::string fault = valueFault(shape, value, node, theme, known); !fault.empty()) {
            faults.push_back(file.Where(node.Line, key + ": " + fault));
        }
    }
    // Children are checked even when their parent has faults, so one run covers them too. Copies
    // made by a repeat keep the line number of their source, so a faulty line repeated three times
    // is reported three times.
    for (const Node& child : node.Children) {
        if (child.Kind == "root") {
            checkRoot(child, false, file, theme, known, faults);
        } else {
            checkNode(child, file, theme, known, faults);
        }
    }
}

} // namespace

// The walk takes a node before its children, and faults are listed in that order. An empty result
// means that no fault was found.
std::vector<std::string> Check(const Document& file, const Theme& theme, const Catalogue& known)
{
    std::vector<std::string> faults;
    for (const Node& node : file.Nodes) {
        if (node.Kind == "root") {
            checkRoot(node, true, file, theme, known, faults);
        } else {
            checkNode(node, file, theme, known, faults);
        }
    }
    return faults;
}

} // namespace UI::Layout
