/*
 * Assembles scene objects from widgets. Object creates and places an empty one, and the other
 * methods add components to an object the caller passes in, so a layout is built by nesting these
 * calls. Text and PictureButton also create child objects and take up more than one depth, which
 * callers must allow for when stacking parts.
 */
#include "shell/SceneParts.h"

#include "data/view/DynamicFontHelper.h"
#include "data/view/Translator.h"
#include "engine/ui/AtlasLibrary.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "framework/view/QMButton.h"
#include "platform/display/DesignSize.h"

namespace Shell {
namespace {

constexpr float ShadowDrop = 4;

// Shared by a text and its shadow, so both get the same font, translation and wrapping and stay
// aligned.
UI::Label& translatedLabel(Engine::GameObject& object, const std::string& key, int fontSize, const UI::Colour& colour,
    int depth, int wrapWidth)
{
    auto& label = object.AddComponent<UI::Label>();
    // With a fixed width the label grows downwards in lines; at 0 it keeps its default overflow.
    if (wrapWidth > 0) {
        label.SetOverflow(UI::Label::Overflow::ResizeHeight);
        label.SetWidth(wrapWidth);
    }
    label.SetFontSize(fontSize);
    label.SetColour(colour);
    label.SetDepth(depth);
    object.AddComponent<View::DynamicFontHelper>();
    object.AddComponent<View::Translator>().TextKey = key;
    return label;
}

} // namespace

Engine::GameObject& SceneParts::Object(const std::string& name, Engine::GameObject* parent, Engine::Vector2 at)
{
    Engine::GameObject& object = m_scene.CreateObject(name);
    if (parent != nullptr) {
        object.GetTransform().SetParent(&parent->GetTransform());
    }
    // Set after the parent, so that the position counts from the parent and not from the scene's
    // root.
    object.GetTransform().SetLocalPosition({at.x, at.y, 0});
    return object;
}

UI::Sprite& SceneParts::Picture(
    Engine::GameObject& object, const std::string& atlas, const std::string& sprite, int depth)
{
    auto& picture = object.AddComponent<UI::Sprite>();
    picture.SetAtlas(atlas);
    picture.SetSpriteName(sprite);
    // Needs the atlas and sprite name set first, as the natural size comes from them.
    picture.MakePixelPerfect();
    picture.SetDepth(depth);
    return picture;
}

UI::Sprite& SceneParts::Fill(Engine::GameObject& object, const UI::Colour& colour, int depth)
{
    auto& fill = object.AddComponent<UI::Sprite>();
    fill.SetSpriteName("white");
    fill.SetDimensions(Engine::DesignWidth, Engine::DesignHeight);
    fill.SetColour(colour);
    fill.SetDepth(depth);
    return fill;
}

UI::Label& SceneParts::Text(Engine::GameObject& object, const std::string& key, int fontSize,
    const UI::Colour& colour, int depth, const UI::Colour& shadow, int wrapWidth)
{
    // A child of the text's object, so it moves and hides with it, 4 units lower.
    Engine::GameObject& under = Object(object.Name() + "Shadow", &object, {0, -ShadowDrop});
    translatedLabel(under, key, fontSize, shadow, depth, wrapWidth);
    // One depth above its shadow: a text at depth 5 puts the shadow at 5 and the letters at 6.
    return translatedLabel(object, key, fontSize, colour, depth + 1, wrapWidth);
}

UI::Button& SceneParts::ScreenButton(Engine::GameObject& object)
{
    object.AddComponent<UI::BoxCollider>().SetSize(
        {static_cast<float>(Engine::DesignWidth), static_cast<float>(Engine::DesignHeight)});
    return object.AddComponent<UI::Button>();
}

QMViewController::QMButton& SceneParts::PictureButton(
    Engine::GameObject& object, const std::string& sprite, const std::string& captionKey, int depth)
{
    const UI::Sprite& picture = Picture(object, UI::AtlasLibrary::DefaultAtlas, sprite, depth);
    // The click area takes the picture's size, which Picture has already set to the sprite's own.
    object.AddComponent<UI::BoxCollider>().SetSize(
        {static_cast<float>(picture.Width()), static_cast<float>(picture.Height())});
    // The caption starts above the picture: at depth 10 the picture is at 10, the caption's shadow
    // at 11 and its letters at 12, so the next part on top needs 13 or more.
    Text(Object(object.Name() + "Caption", &object, {0, 4}), captionKey, 34, UI::Colour::White(), depth + 1);
    return object.AddComponent<QMViewController::QMButton>();
}

} // namespace Shell
