#include "data/view/layout/LayoutBuilder.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "data/view/DynamicFontHelper.h"
#include "data/view/Translator.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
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

constexpr const char* ThemePath = "Theme";
constexpr const char* DefaultFont = "Title";

const UI::Layout::Document& read(const std::string& path)
{
    static std::map<std::string, std::unique_ptr<UI::Layout::Document>, std::less<>> files;
    if (const auto found = files.find(path); found != files.end()) {
        return *found->second;
    }
    const std::string file = "Layout/" + path + ".layout";
    const std::vector<std::uint8_t>* bytes = Engine::Resources::LoadBytes(file);
    if (bytes == nullptr) {
        throw std::runtime_error("the template " + path + " has no layout file " + file);
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto parsed = std::make_unique<UI::Layout::Document>(UI::Layout::Parse(text, file));
    return *files.emplace(path, std::move(parsed)).first->second;
}

Engine::Vector2 vector(const Pair& pair)
{
    return {pair.X, pair.Y};
}

int number(const Node& node, std::string_view key, int fallback)
{
    return node.Has(key) ? static_cast<int>(ParseNumber(node.Get(key))) : fallback;
}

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

    void Make(const Node& node, Engine::GameObject& parent) const
    {
        if (node.Kind == "frame") {
            Children(node.Children, frame(node, parent));
            return;
        }
        Engine::GameObject& object = parent.GetScene().CreateObject(node.Name);
        object.GetTransform().SetParent(&parent.GetTransform());
        place(node, object);
        if (node.Kind == "widget") {
            draw(node, object.AddComponent<UI::Widget>());
        } else if (node.Kind == "panel") {
            object.AddComponent<UI::Panel>().SetDepth(number(node, "depth", 0));
        } else if (node.Kind == "sprite") {
            picture(node, object);
        } else if (node.Kind == "label") {
            label(node, object);
        } else if (node.Kind == "button") {
            button(node, object);
        } else if (node.Kind == "ribbon") {
            ribbon(node, object);
        } else if (node.Kind == "close") {
            Node look = m_theme.Part("close");
            look.Attributes["depth"] = node.Get("depth", look.Get("depth", "0"));
            picture(look, object);
            object.AddComponent<QMViewController::QMButton>();
        } else if (node.Kind == "grid") {
            grid(node, object);
        }
        Children(node.Children, object);
        if (node.Get("active") == "false") {
            object.SetActive(false);
        }
    }

private:
    void place(const Node& node, Engine::GameObject& object) const
    {
        const Pair at = ParsePair(node.Get("at", "0,0"));
        object.GetTransform().SetLocalPosition({at.X, at.Y, 0});
        if (node.Has("scale")) {
            const float scale = ParseNumber(node.Get("scale"));
            object.GetTransform().SetLocalScale({scale, scale, 1});
        }
        if (node.Has("anchor")) {
            const std::string value = node.Get("anchor");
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
        if (node.Get("pixel") == "true") {
            sprite.MakePixelPerfect();
        }
        draw(node, sprite);
        return sprite;
    }

    void label(const Node& node, Engine::GameObject& object) const
    {
        auto& text = object.AddComponent<UI::Label>();
        const int size = number(node, "fontsize", text.FontSize());
        text.SetFontSize(size);
        if (const std::string& face = m_theme.FaceOf(node.Get("font", DefaultFont)); !face.empty()) {
            text.SetFontName(face);
        }
        // One clamped line of `width`, or lines wrapping at `wrap` that grow downwards, or a label that grows.
        if (node.Has("width")) {
            text.SetOverflow(UI::Label::Overflow::ClampContent);
            text.SetDimensions(number(node, "width", 0), size + 8);
        } else if (node.Has("wrap")) {
            text.SetOverflow(UI::Label::Overflow::ResizeHeight);
            text.SetDimensions(number(node, "wrap", 0), size);
        }
        if (const std::string overflow = node.Get("overflow"); !overflow.empty()) {
            text.SetOverflow(overflow == "freely" ? UI::Label::Overflow::ResizeFreely
                    : overflow == "height"        ? UI::Label::Overflow::ResizeHeight
                                                  : UI::Label::Overflow::ClampContent);
        }
        if (const std::string align = node.Get("align"); !align.empty()) {
            text.SetAlignment(align == "left" ? UI::Label::Alignment::Left
                    : align == "right"        ? UI::Label::Alignment::Right
                                              : UI::Label::Alignment::Center);
        }
        draw(node, text);
        object.AddComponent<DynamicFontHelper>();
        if (const std::string key = node.Get("text"); !key.empty()) {
            object.AddComponent<Translator>().TextKey = key;
        } else if (node.Has("literal")) {
            text.SetText(node.Get("literal"));
        }
    }

    // The theme's look of a part, with the line's own attributes over it.
    Node look(const char* part, const Node& node) const
    {
        Node merged = m_theme.Part(part);
        for (const auto& [key, value] : node.Attributes) {
            merged.Attributes[key] = value;
        }
        return merged;
    }

    // The part's captions (its theme children) with the line's text on each.
    void captions(const Node& part, const Node& node, Engine::GameObject& object) const
    {
        for (Node caption : part.Children) {
            for (const char* key : {"text", "literal"}) {
                if (node.Has(key)) {
                    caption.Attributes[key] = node.Get(key);
                }
            }
            Make(caption, object);
        }
    }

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

    void ribbon(const Node& node, Engine::GameObject& object) const
    {
        const Node& part = m_theme.Part("ribbon");
        picture(part, object);
        captions(part, node, object);
    }

    // The popup root's panel, the hidden full-screen "BackgroundPanel" that takes the touches meant for what
    // lies below, and the animated body with its parchment frame; returns the body.
    Engine::GameObject& frame(const Node& node, Engine::GameObject& root) const
    {
        const Node merged = look("frame", node);
        root.AddComponent<UI::Panel>();
        Engine::Scene& scene = root.GetScene();
        Engine::GameObject& backdrop = scene.CreateObject("BackgroundPanel");
        backdrop.GetTransform().SetParent(&root.GetTransform());
        backdrop.AddComponent<UI::Widget>().SetDimensions(Engine::DesignWidth, Engine::DesignHeight);
        backdrop.AddComponent<UI::BoxCollider>().SetSize(
            {static_cast<float>(Engine::DesignWidth), static_cast<float>(Engine::DesignHeight)});
        backdrop.SetActive(false);

        Engine::GameObject& body = scene.CreateObject(node.Name);
        body.GetTransform().SetParent(&root.GetTransform());
        const Pair size = ParsePair(merged.Get("size"));
        body.AddComponent<UI::Widget>().SetDimensions(static_cast<int>(size.X), static_cast<int>(size.Y));
        body.AddComponent<UI::TweenPosition>();
        body.AddComponent<UI::TweenScale>();
        body.AddComponent<UI::TweenAlpha>();
        Engine::GameObject& parchment = scene.CreateObject("Frame");
        parchment.GetTransform().SetParent(&body.GetTransform());
        auto& sprite = parchment.AddComponent<UI::Sprite>();
        sprite.SetSpriteName(merged.Get("sprite"));
        // The frame's sprite carries a margin for its soft shadow.
        const int margin = number(merged, "margin", 0);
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
        const bool across = node.Get("scroll") == "horizontal";
        view.movement = across ? QMViewController::UIReuseScrollView::Movement::Horizontal
                               : QMViewController::UIReuseScrollView::Movement::Vertical;

        Engine::GameObject& holder = list.GetScene().CreateObject("Grid");
        holder.GetTransform().SetParent(&list.GetTransform());
        holder.GetTransform().SetLocalPosition(
            across ? Engine::Vector3{-size.X / 2, 0, 0} : Engine::Vector3{0, size.Y / 2, 0});
        // Set up before it wakes, so that it makes its cells from the template.
        holder.SetActive(false);
        auto& grid = holder.AddComponent<QMViewController::UIReuseGrid>();
        grid.m_ReuseScrollView = &view;
        grid.m_ScrollViewPrefab = Engine::Resources::LoadPrefab(node.Get("cell"));
        grid.m_cellWidth = static_cast<int>(cell.X);
        grid.m_cellHeight = static_cast<int>(cell.Y);
        grid.m_InitCreateData = true;
        holder.SetActive(true);
    }

    const UI::Layout::Theme& m_theme;
};

} // namespace

const UI::Layout::Document& Load(const std::string& path)
{
    return read(path);
}

const UI::Layout::Theme& CurrentTheme()
{
    static const UI::Layout::Theme theme(read(ThemePath));
    return theme;
}

void Build(const std::string& path, Engine::GameObject& root)
{
    Builder(CurrentTheme()).Children(Load(path).Nodes, root);
}

void Register(const std::string& path, Behaviour behaviour, const std::string& layout)
{
    if (Engine::Resources::LoadPrefab(path) != nullptr) {
        return;
    }
    const std::string file = layout.empty() ? path : layout;
    Engine::Resources::RegisterPrefab(path, [path, file, behaviour = std::move(behaviour)](Engine::GameObject& root) {
        root.AddComponent<UI::Layout::TemplateRoot>().Path = path;
        Build(file, root);
        if (behaviour) {
            behaviour(root);
        }
    });
}

} // namespace View::Layout
