#include "shell/view/WidgetKit.h"

#include <utility>

#include "data/view/DynamicFontHelper.h"
#include "data/view/Translator.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace View::WidgetKit {

Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at)
{
    Engine::GameObject& object = parent.GetScene().CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    object.GetTransform().SetLocalPosition(at);
    return object;
}

Engine::GameObject& Placed(Engine::GameObject& parent, const std::string& name, float x, float y)
{
    return Child(parent, name, {x, y, 0});
}

Engine::GameObject& Anchored(Engine::GameObject& parent, const std::string& name, UI::Anchor::Side side, float x, float y)
{
    Engine::GameObject& object = Child(parent, name);
    auto& anchor = object.AddComponent<UI::Anchor>();
    anchor.SetSide(side);
    anchor.SetPixelOffset({x, y});
    return object;
}

UI::Sprite& Picture(Engine::GameObject& object, const std::string& sprite, int width, int height, int depth)
{
    auto& image = object.AddComponent<UI::Sprite>();
    image.SetSpriteName(sprite);
    image.SetDimensions(width, height);
    image.SetDepth(depth);
    return image;
}

UI::Sprite& PixelPicture(
    Engine::GameObject& object, const std::string& atlas, const std::string& sprite, int depth, Engine::Vector2 pivot)
{
    auto& image = object.AddComponent<UI::Sprite>();
    image.SetAtlas(atlas);
    image.SetSpriteName(sprite);
    image.MakePixelPerfect();
    image.SetPivot(pivot);
    image.SetDepth(depth);
    return image;
}

UI::Label& PlainText(Engine::GameObject& object, int size, const UI::Colour& colour, int depth)
{
    auto& label = object.AddComponent<UI::Label>();
    label.SetFontSize(size);
    label.SetColour(colour);
    label.SetDepth(depth);
    object.AddComponent<DynamicFontHelper>();
    return label;
}

UI::Label& Text(Engine::GameObject& object, const std::string& key, int size, const UI::Colour& colour, int depth)
{
    UI::Label& label = PlainText(object, size, colour, depth);
    label.SetFontName(TitleFont);
    if (!key.empty()) {
        object.AddComponent<Translator>().TextKey = key;
    }
    return label;
}

UI::Label& WrappedText(
    Engine::GameObject& object, const std::string& key, int size, const UI::Colour& colour, int depth, int width)
{
    UI::Label& label = Text(object, key, size, colour, depth);
    label.SetOverflow(UI::Label::Overflow::ResizeHeight);
    label.SetDimensions(width, size);
    return label;
}

void RegisterOnce(const std::string& path, Engine::Prefab::Factory factory)
{
    if (Engine::Resources::LoadPrefab(path) == nullptr) {
        Engine::Resources::RegisterPrefab(path, std::move(factory));
    }
}

} // namespace View::WidgetKit
