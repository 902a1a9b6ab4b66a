/*
 * Turns parsed layout documents into game objects under a given root, with a theme supplying the
 * shared looks, fonts, colours and tween presets. Register wraps this work in a prefab function,
 * Build fetches the document and the theme through the cache in read, and a Builder then walks the
 * node tree. For each line Make decides which object it acts on, and dress places that object,
 * adds the components of its kind and goes on to its children, so a parent is there before its
 * children. A few steps depend on that order: a toggle looks for its check among finished
 * children, and a moving tween starts from the position already set.
 */
#include "data/view/layout/LayoutBuilder.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "data/view/DynamicFontHelper.h"
#include "data/view/Translator.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "platform/display/DesignSize.h"

namespace View::Layout {
namespace {

using UI::Layout::Node;
using UI::Layout::Pair;
using UI::Layout::ParseNumber;
using UI::Layout::ParsePair;

// A layout path like any other: read turns it into "Layout/Theme.layout".
constexpr const char* ThemePath = "Theme";
// A name that the theme's FaceOf resolves, used when a line has no font=.
constexpr const char* DefaultFont = "Title";

// Parses a file on its first request and hands out the kept document from then on. Entries are not
// erased, so the reference stays good for the rest of the run. A missing file or a parse error
// throws before anything is stored, so a later call tries again.
const UI::Layout::Document& read(const std::string& path)
{
    static std::map<std::string, std::unique_ptr<UI::Layout::Document>, std::less<>> files;
    if (const auto found = files.find(path); found != files.end()) {
        return *found->second;
    }
    const std::string file = "Layout/" + path + ".layout";
    const std::optional<std::vector<std::uint8_t>> bytes = Engine::Resources::LoadBytes(file);
    if (!bytes) {
        throw std::runtime_error("the template " + path + " has no layout file " + file);
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // The text is a view into the bytes, which are freed on return, so the document must not keep
    // views of it.
    auto parsed = std::make_unique<UI::Layout::Document>(UI::Layout::Parse(text, file));
    return *files.emplace(path, std::move(parsed)).first->second;
}

Engine::Vector2 vector(const Pair& pair)
{
    return {pair.X, pair.Y};
}

// The attribute as a whole number, cut towards zero: "7.9" gives 7 and "-7.9" gives -7. The
// fallback applies only when the key is absent.
int number(const Node& node, std::string_view key, int fallback)
{
    return node.Has(key) ? static_cast<int>(ParseNumber(node.Get(key))) : fallback;
}

// The match is exact, upper and lower case included. An unknown name throws, so a misspelt anchor
// stops the build instead of landing at some default side.
UI::Anchor::Side side(std::string_view name)
{
    using Side = UI::Anchor::Side;
    constexpr std::pair<std::string_view, Side> sides[]{{"BottomLeft", Side::BottomLeft}, {"Left", Side::Left},
        {"TopLeft", Side::TopLeft}, {"Top", Side::Top}, {"TopRight", Side::TopRight}, {"Right", Side::Right},
        {"BottomRight", Side::BottomRight}, {"Bottom", Side::Bottom}, {"Center", Side::Center}};
    for (const auto& [known, value] : sides) {
        if (known == name) {
            return value;
        }
    }
    throw std::invalid_argument("no side \"" + std::string(name) + "\"");
}

// Holds nothing but the theme, and its methods are const: whatever they make goes straight into
// the scene.
class Builder {
public:
    explicit Builder(const UI::Layout::Theme& theme)
        : m_theme(theme)
    {
    }

    void Children(const std::vector<Node>& nodes, Engine::GameObject& parent) const
    {
        for (const Node& node : nodes) {
            Make(node, parent);
        }
    }

    // Chooses the object a line works on. "tween" and "root" lines add to the parent itself, a
    // "frame" line makes several objects of its own, and other kinds get one new child object
    // carrying the line's name.
    void Make(const Node& node, Engine::GameObject& parent) const
    {
        // A tween line of its own: a look only this template has, on its parent's object.
        if (node.Kind == "tween") {
            tweens(node, parent);
            return;
        }
        // The children go under the body that frame returns, not under the root, so they move,
        // scale and fade with the body.
        if (node.Kind == "frame") {
            Children(node.Children, frame(node, parent));
            return;
        }
        // On a root line the name holds the kind: a root line named "panel" puts a Panel on the
        // parent itself. The line is copied because its kind is changed before dress reads it.
        if (node.Kind == "root") {
            Node own = node;
            own.Kind = node.Name;
            dress(own, parent);
            return;
        }
        // The parent is set before dress runs, so the position and scale written there are
        // relative to it.
        Engine::GameObject& object = parent.GetScene().CreateObject(node.Name);
        object.GetTransform().SetParent(&parent.GetTransform());
        dress(node, object);
    }

private:
    // The line's components, attributes and children on `object`.
    void dress(const Node& node, Engine::GameObject& object) const
    {
        // First, because the tweens added further down take the object's current position as their
        // start.
        place(node, object);
        if (node.Kind == "widget") {
            draw(node, object.AddComponent<UI::Widget>());
        } else if (node.Kind == "panel") {
            auto& panel = object.AddComponent<UI::Panel>();
            panel.SetDepth(number(node, "depth", 0));
            if (node.Has("order")) {
                panel.SetRenderOrder(number(node, "order", 0));
            }
        } else if (node.Kind == "sprite") {
            picture(node, object);
        } else if (node.Kind == "label") {
            label(node, object);
        } else if (node.Kind == "button") {
            button(node, object);
        } else if (node.Kind == "ribbon") {
            ribbon(node, object);
        } else if (node.Kind == "close") {
            // The theme's look is the base, and only depth and size of the line reach the picture;
            // a sprite or colour on a close line has no effect. The depth is filled in as "0" when
            // the theme has none, so that draw does not fall back to the sprite's own.
            Node look = m_theme.Part("close");
            look.Attributes["depth"] = look.Get("depth", "0");
            for (const char* key : {"depth", "size"}) {
                if (node.Has(key)) {
                    look.Attributes[key] = node.Get(key);
                }
            }
            picture(look, object);
            object.AddComponent<QMViewController::QMButton>();
        } else if (node.Kind == "grid") {
            grid(node, object);
        } else if (node.Kind == "bar") {
            bar(node, object);
        } else if (node.Kind == "figure") {
            figure(node, object);
        } else if (node.Kind == "block") {
            // The line gives only the panel's depth; the touch area has the design size whatever
            // size= says.
            object.AddComponent<UI::Panel>().SetDepth(number(node, "depth", 0));
            catchTouches(object);
        } else if (node.Kind == "textfield") {
            textField(node, object);
        } else if (node.Kind == "toggle" && node.Has("sprite")) {
            // Without sprite= a toggle gets no widget of its own, only its touch box and its
            // children.
            picture(node, object);
        }
        // A kind that matched nothing above still gets its place and its children, so such a line
        // serves as a plain group.
        Children(node.Children, object);
        // After its children: its check is one of them.
        if (node.Kind == "toggle") {
            toggle(node, object);
        }
        if (node.Has("tween")) {
            tween(node, object);
        }
        // Comes last, when the components and children are complete. Only the exact text "false"
        // hides the object.
        if (node.Get("active") == "false") {
            object.SetActive(false);
        }
    }

    // Handles the attributes that do not depend on the kind, each only when the line has it.
    void place(const Node& node, Engine::GameObject& object) const
    {
        // A root keeps the place it is instantiated at unless its line gives one.
        if (node.Has("at")) {
            const Pair at = ParsePair(node.Get("at"));
            object.GetTransform().SetLocalPosition({at.X, at.Y, 0});
        }
        if (node.Has("scale")) {
            // One number for both axes: "0.5" halves width and height and leaves z at 1.
            const float scale = ParseNumber(node.Get("scale"));
            object.GetTransform().SetLocalScale({scale, scale, 1});
        }
        if (node.Has("anchor")) {
            const std::string value = node.Get("anchor");
            // The value is a side, optionally followed by an offset: "TopLeft,10,-20" is split at
            // its first comma into the side TopLeft and the offset 10,-20. Without a comma the
            // position is npos, so substr takes the whole text as the side.
            const std::size_t comma = value.find(',');
            auto& anchor = object.AddComponent<UI::Anchor>();
            anchor.SetSide(side(std::string_view(value).substr(0, comma)));
            if (comma != std::string::npos) {
                anchor.SetPixelOffset(vector(ParsePair(std::string_view(value).substr(comma + 1))));
            }
        }
        if (node.Has("collider")) {
            object.AddComponent<UI::BoxCollider>().SetSize(vector(ParsePair(node.Get("collider"))));
        }
        // A list's cell scrolls its list wherever it is dragged.
        if (node.Get("drag") == "true") {
            object.AddComponent<QMViewController::UIReuseDragScrollView>();
        }
    }

    // Applies the attributes that all widgets share. What the line leaves out stays as the
    // component has it, so callers run this after their own settings to give the line the last
    // word.
    void draw(const Node& node, UI::Widget& widget) const
    {
        if (node.Has("size")) {
            const Pair size = ParsePair(node.Get("size"));
            widget.SetDimensions(static_cast<int>(size.X), static_cast<int>(size.Y));
        }
        widget.SetDepth(number(node, "depth", widget.Depth()));
        if (node.Has("pivot")) {
            widget.SetPivot(vector(ParsePair(node.Get("pivot"))));
        }
        if (node.Has("layer")) {
            widget.SetSortingLayer(node.Get("layer"));
        }
        if (node.Has("colour")) {
            widget.SetColour(m_theme.ColourOf(node.Get("colour")));
        }
        if (node.Has("alpha")) {
            widget.SetAlpha(ParseNumber(node.Get("alpha")));
        }
    }

    UI::Sprite& picture(const Node& node, Engine::GameObject& object) const
    {
        auto& sprite = object.AddComponent<UI::Sprite>();
        if (node.Has("atlas")) {
            sprite.SetAtlas(node.Get("atlas"));
        }
        sprite.SetSpriteName(node.Get("sprite"));
        // Needs the atlas and the sprite name chosen above, and comes before draw so that an
        // explicit size= replaces the dimensions it sets.
        if (node.Get("pixel") == "true") {
            sprite.MakePixelPerfect();
        }
        // A bar's or a dial's fill, showing the part the view sets with SetFillAmount.
        if (const std::string fill = node.Get("fill"); !fill.empty()) {
            // A fill other than "horizontal" or "vertical" is taken as radial.
            sprite.SetFill(fill == "horizontal" ? UI::Sprite::FillDirection::Horizontal
                    : fill == "vertical"        ? UI::Sprite::FillDirection::Vertical
                                                : UI::Sprite::FillDirection::Radial360);
        }
        draw(node, sprite);
        return sprite;
    }

    void label(const Node& node, Engine::GameObject& object) const
    {
        auto& text = object.AddComponent<UI::Label>();
        // Kept in a variable because the height of the text box below is worked out from it. A
        // line without fontsize= uses the label's own size.
        const int size = number(node, "fontsize", text.FontSize());
        text.SetFontSize(size);
        // An empty face means the theme has nothing to set, and the label keeps its own font.
        if (const std::string& face = m_theme.FaceOf(node.Get("font", DefaultFont)); !face.empty()) {
            text.SetFontName(face);
        }
        // One clamped line of `width`, or lines wrapping at `wrap` that grow downwards, or a label that grows.
        if (node.Has("width")) {
            text.SetOverflow(UI::Label::Overflow::ClampContent);
            // The box is a little higher than the font: width=200 with fontsize=20 gives 200 by
            // 28. With wrap=200 the box starts at 200 by 20 instead and its height follows the
            // text. A size= on the line replaces either one in draw.
            text.SetDimensions(number(node, "width", 0), size + 8);
        } else if (node.Has("wrap")) {
            text.SetOverflow(UI::Label::Overflow::ResizeHeight);
            text.SetDimensions(number(node, "wrap", 0), size);
        }
        // An explicit overflow= replaces the mode chosen by width= or wrap= but keeps the
        // dimensions they set. A value not listed here clamps.
        if (const std::string overflow = node.Get("overflow"); !overflow.empty()) {
            text.SetOverflow(overflow == "freely" ? UI::Label::Overflow::ResizeFreely
                    : overflow == "height"        ? UI::Label::Overflow::ResizeHeight
                    : overflow == "shrink"        ? UI::Label::Overflow::ShrinkContent
                                                  : UI::Label::Overflow::ClampContent);
        }
        text.SetAlignment(alignment(node, text.GetAlignment()));
        draw(node, text);
        object.AddComponent<DynamicFontHelper>();
        // A text= key wins over literal=. The key goes to a Translator, while a literal is written
        // into the label as it stands.
        if (const std::string key = node.Get("text"); !key.empty()) {
            object.AddComponent<Translator>().TextKey = key;
        } else if (node.Has("literal")) {
            text.SetText(node.Get("literal"));
        }
    }

    // A missing align= keeps the component's alignment; a value other than "left" or "right"
    // centres.
    static UI::Label::Alignment alignment(const Node& node, UI::Label::Alignment fallback)
    {
        const std::string align = node.Get("align");
        return align == "left" ? UI::Label::Alignment::Left
            : align == "right" ? UI::Label::Alignment::Right
            : align.empty()    ? fallback
                               : UI::Label::Alignment::Center;
    }

    // A field the player types into, in a theme font, holding `limit` characters at most (none: no limit).
    void textField(const Node& node, Engine::GameObject& object) const
    {
        // Neither text= nor literal= is read here, so the field begins with whatever the component
        // itself holds.
        auto& field = object.AddComponent<UI::TextField>();
        if (const std::string& face = m_theme.FaceOf(node.Get("font", DefaultFont)); !face.empty()) {
            field.SetFontName(face);
        }
        field.SetFontSize(number(node, "fontsize", field.FontSize()));
        field.SetAlignment(alignment(node, field.GetAlignment()));
        field.SetCharacterLimit(static_cast<std::size_t>(number(node, "limit", 0)));
        draw(node, field);
    }

    // The theme's look of a part, with the line's own attributes over it.
    Node look(const char* part, const Node& node) const
    {
        // Works on a copy, so the shared theme stays as it was. With depth 5 in the theme and
        // depth 9 on the line, the result has 9. The kind, name and children remain those of the
        // theme's part.
        Node merged = m_theme.Part(part);
        for (const auto& [key, value] : node.Attributes) {
            merged.Attributes[key] = value;
        }
        return merged;
    }

    // The part's captions (its theme children) with the line's text on each.
    void captions(const Node& part, const Node& node, Engine::GameObject& object) const
    {
        // Each caption is copied, since the text written on it belongs to this one line and the
        // theme's part is used again by others. If the line has neither key, the caption keeps the
        // text the theme gives it.
        for (Node caption : part.Children) {
            for (const char* key : {"text", "literal"}) {
                if (node.Has(key)) {
                    caption.Attributes[key] = node.Get(key);
                }
            }
            Make(caption, object);
        }
    }

    // The line's own children are not made here: dress builds them afterwards, so they come after
    // the theme's captions.
    void button(const Node& node, Engine::GameObject& object) const
    {
        const Node merged = look("button", node);
        picture(merged, object);
        object.AddComponent<QMViewController::QMButton>();
        // A button that lays out its own caption child keeps it instead of the theme's.
        for (const Node& child : node.Children) {
            if (child.Name == "Caption") {
                return;
            }
        }
        captions(m_theme.Part("button"), node, object);
    }

    // The theme's part is used without merging, so sprite, size or depth on the line change
    // nothing. The line contributes its text to the captions, and its position through place.
    void ribbon(const Node& node, Engine::GameObject& object) const
    {
        const Node& part = m_theme.Part("ribbon");
        picture(part, object);
        captions(part, node, object);
    }

    // A screen-wide widget with a touch box: it takes the touches meant for what lies below.
    static void catchTouches(Engine::GameObject& object)
    {
        object.AddComponent<UI::Widget>().SetDimensions(Engine::DesignWidth, Engine::DesignHeight);
        object.AddComponent<UI::BoxCollider>().SetSize(
            {static_cast<float>(Engine::DesignWidth), static_cast<float>(Engine::DesignHeight)});
    }

    // The theme's bar frame of `size`, named by the line, with its "Fill" inside the frame's rim, filling from
    // the left.
    void bar(const Node& node, Engine::GameObject& object) const
    {
        const Node frame = look("bar", node);
        picture(frame, object);
        // The rim is taken off on both sides: a frame of 200,20 with a rim of 3 gets a fill of
        // 194,14. Without rim= the fill is as large as the frame.
        const Pair size = ParsePair(frame.Get("size"));
        const float rim = ParseNumber(frame.Get("rim", "0"));
        // The fill is written as a layout line of its own, so that picture and draw treat it like
        // any sprite. Its depth is one above the frame's, which keeps it in front.
        Node fill;
        fill.Attributes = {{"sprite", frame.Get("fillsprite")},
            {"size", std::to_string(size.X - 2 * rim) + "," + std::to_string(size.Y - 2 * rim)},
            {"depth", std::to_string(number(frame, "depth", 0) + 1)}};
        Engine::GameObject& inside = object.GetScene().CreateObject("Fill");
        inside.GetTransform().SetParent(&object.GetTransform());
        picture(fill, inside).SetFill(UI::Sprite::FillDirection::Horizontal);
    }

    // The skeleton is set first because the skin and the animation are names within it. An
    // animation loops unless the line has a loop= other than "true".
    void figure(const Node& node, Engine::GameObject& object) const
    {
        auto& skeleton = object.AddComponent<Skeletal::SkeletonAnimation>();
        skeleton.SetSkeleton(node.Get("skeleton"));
        if (node.Has("skin")) {
            skeleton.SetSkin(node.Get("skin"));
        }
        draw(node, skeleton);
        if (node.Has("animation")) {
            skeleton.SetAnimation(node.Get("animation"), node.Get("loop", "true") == "true");
        }
    }

    // A switch whose check is its child `check`; without a collider= it is touched over its size.
    void toggle(const Node& node, Engine::GameObject& object) const
    {
        if (!node.Has("collider") && node.Has("size")) {
            object.AddComponent<UI::BoxCollider>().SetSize(vector(ParsePair(node.Get("size"))));
        }
        auto& toggle = object.AddComponent<UI::Toggle>();
        // Looks at direct children only, which is why dress makes them first. If two carry the
        // name, the later one becomes the check; if none does, SetCheck is not called.
        for (Engine::Transform* child : object.GetTransform().Children()) {
            if (child->Owner().Name() == node.Get("check")) {
                toggle.SetCheck(child->Owner().GetComponent<UI::Widget>());
            }
        }
        toggle.SetGroup(number(node, "group", 0));
        toggle.SetOptionCanBeNone(node.Get("none") == "true");
    }

    // The theme's tween preset on the line's object: scale and alpha from,to; move by dx,dy from its place.
    void tween(const Node& node, Engine::GameObject& object) const { tweens(m_theme.Tween(node.Get("tween")), object); }

    // Serves both the theme's presets and a template's own tween lines. Makes one tween for each
    // of scale, alpha and move that is present, and gives them all the same timing.
    void tweens(const Node& preset, Engine::GameObject& object) const
    {
        std::vector<UI::Tweener*> made;
        if (preset.Has("scale")) {
            const Pair scale = ParsePair(preset.Get("scale"));
            auto& tween = object.AddComponent<UI::TweenScale>();
            // The pair is a start and an end, not x and y: "0.5,1" grows the object from half to
            // full size on both axes.
            tween.From = {scale.X, scale.X, 1};
            tween.To = {scale.Y, scale.Y, 1};
            made.push_back(&tween);
        }
        if (preset.Has("alpha")) {
            const Pair alpha = ParsePair(preset.Get("alpha"));
            auto& tween = object.AddComponent<UI::TweenAlpha>();
            tween.From = alpha.X;
            tween.To = alpha.Y;
            made.push_back(&tween);
        }
        if (preset.Has("move")) {
            const Pair by = ParsePair(preset.Get("move"));
            // The move is relative to the place set earlier: an object at 10,20 with move="0,-50"
            // goes from 10,20 to 10,-30, and z does not change.
            const Engine::Vector3 at = object.GetTransform().LocalPosition();
            auto& tween = object.AddComponent<UI::TweenPosition>();
            tween.From = at;
            tween.To = {at.x + by.X, at.y + by.Y, at.z};
            made.push_back(&tween);
        }
        for (UI::Tweener* tween : made) {
            // The ends are set by now and the timing goes in before PlayForward, so a tween starts
            // with its complete settings. The defaults are one second and no delay; without
            // play="true" it is set up but not started here.
            tween->SetDuration(ParseNumber(preset.Get("seconds", "1")));
            tween->SetDelay(ParseNumber(preset.Get("delay", "0")));
            tween->SetIgnoreTimeScale(preset.Get("realtime") == "true");
            if (preset.Get("play") == "true") {
                tween->PlayForward();
            }
        }
    }

    // The popup root's panel, the hidden full-screen "BackgroundPanel" that takes the touches meant for what
    // lies below, and the animated body with its parchment frame; returns the body.
    Engine::GameObject& frame(const Node& node, Engine::GameObject& root) const
    {
        // A frame line does not pass through dress, so attributes such as at=, anchor= or active=
        // are not applied to it. Size, sprite, margin and depth are the ones read, from the
        // theme's part with the line's values over it.
        const Node merged = look("frame", node);
        root.AddComponent<UI::Panel>();
        Engine::Scene& scene = root.GetScene();
        Engine::GameObject& backdrop = scene.CreateObject("BackgroundPanel");
        backdrop.GetTransform().SetParent(&root.GetTransform());
        catchTouches(backdrop);
        backdrop.SetActive(false);

        Engine::GameObject& body = scene.CreateObject(node.Name);
        body.GetTransform().SetParent(&root.GetTransform());
        const Pair size = ParsePair(merged.Get("size"));
        body.AddComponent<UI::Widget>().SetDimensions(static_cast<int>(size.X), static_cast<int>(size.Y));
        // These get no ends, duration or start here, unlike the ones made by tweens.
        body.AddComponent<UI::TweenPosition>();
        body.AddComponent<UI::TweenScale>();
        body.AddComponent<UI::TweenAlpha>();
        Engine::GameObject& parchment = scene.CreateObject("Frame");
        parchment.GetTransform().SetParent(&body.GetTransform());
        auto& sprite = parchment.AddComponent<UI::Sprite>();
        sprite.SetSpriteName(merged.Get("sprite"));
        // The frame's sprite carries a margin for its soft shadow.
        const int margin = number(merged, "margin", 0);
        // The margin is the total added to each dimension, not an amount per side: a size of
        // 600,400 with a margin of 20 gives a sprite of 620 by 420, while the body stays 600 by
        // 400.
        sprite.SetDimensions(static_cast<int>(size.X) + margin, static_cast<int>(size.Y) + margin);
        sprite.SetDepth(number(merged, "depth", 1));
        return body;
    }

    // A clipping, scrolling window of `size` centred on its place, and its "Grid", which makes its cells from
    // the template `cell`: cells hang below the window's top edge, or right of its left edge when it scrolls
    // horizontally.
    void grid(const Node& node, Engine::GameObject& list) const
    {
        const Pair size = ParsePair(node.Get("size"));
        const Pair cell = ParsePair(node.Get("cellsize"));
        auto& panel = list.AddComponent<UI::Panel>();
        panel.SetDepth(number(node, "depth", 1));
        panel.SetClipping({0, 0}, vector(size));
        list.AddComponent<UI::Widget>().SetDimensions(static_cast<int>(size.X), static_cast<int>(size.Y));
        list.AddComponent<UI::BoxCollider>().SetSize(vector(size));
        auto& view = list.AddComponent<QMViewController::UIReuseScrollView>();
        // A scroll= other than "horizontal", or none, gives a vertical list.
        const bool across = node.Get("scroll") == "horizontal";
        view.movement = across ? QMViewController::UIReuseScrollView::Movement::Horizontal
                               : QMViewController::UIReuseScrollView::Movement::Vertical;

        Engine::GameObject& holder = list.GetScene().CreateObject("Grid");
        holder.GetTransform().SetParent(&list.GetTransform());
        // Half the window away from its centre: with a size of 400,300 the grid sits at 0,150 for
        // a vertical list and at -200,0 for a horizontal one.
        holder.GetTransform().SetLocalPosition(
            across ? Engine::Vector3{-size.X / 2, 0, 0} : Engine::Vector3{0, size.Y / 2, 0});
        // Set up before it wakes, so that it makes its cells from the template.
        holder.SetActive(false);
        auto& grid = holder.AddComponent<QMViewController::UIReuseGrid>();
        grid.m_ReuseScrollView = &view;
        // LoadPrefab can answer null, as the check in Register shows, so the cell's template
        // should be registered before a list using it is built.
        grid.m_ScrollViewPrefab = Engine::Resources::LoadPrefab(node.Get("cell"));
        grid.m_cellWidth = static_cast<int>(cell.X);
        grid.m_cellHeight = static_cast<int>(cell.Y);
        grid.m_InitCreateData = true;
        holder.SetActive(true);
    }

    // Not owned: the theme has to outlive the builder.
    const UI::Layout::Theme& m_theme;
};

} // namespace

const UI::Layout::Document& Load(const std::string& path)
{
    return read(path);
}

// Built on the first call and shared afterwards. If reading the theme throws, the static stays
// unset and the next call tries again.
const UI::Layout::Theme& CurrentTheme()
{
    static const UI::Layout::Theme theme(read(ThemePath));
    return theme;
}

// Both the document and the theme are fetched before the first object is made, so a missing file
// throws with the root still untouched.
void Build(const std::string& path, Engine::GameObject& root)
{
    Build(Load(path), CurrentTheme(), root);
}

// An error met during the walk, such as an unknown anchor side, passes to the caller and leaves
// the objects made so far under the root.
void Build(const UI::Layout::Document& file, const UI::Layout::Theme& theme, Engine::GameObject& root)
{
    Builder(theme).Children(file.Nodes, root);
}

void Register(const std::string& path, Behaviour behaviour, const std::string& layout)
{
    // The first registration of a path wins; a later one is dropped together with its behaviour
    // and layout.
    if (Engine::Resources::LoadPrefab(path) != nullptr) {
        return;
    }
    const std::string file = layout.empty() ? path : layout;
    // The path, file and behaviour are held by value because this function can run after Register
    // has returned. The layout is read when it runs, so that is where a missing or broken file
    // throws.
    Engine::Resources::RegisterPrefab(path, [path, file, behaviour = std::move(behaviour)](Engine::GameObject& root) {
        // Carries the template's path and not the layout's, so two templates sharing one file can
        // still be told apart.
        root.AddComponent<UI::Layout::TemplateRoot>().Path = path;
        Build(file, root);
        // The behaviour is empty by default, and calling an empty std::function would throw.
        if (behaviour) {
            behaviour(root);
        }
    });
}

} // namespace View::Layout
