#include "dungeon/view/FieldArt.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/popup/PopupPrefabs.h"

namespace View::FieldArt {

Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, float x, float y)
{
    Engine::GameObject& object = PopupPrefabs::Child(parent, name);
    object.GetTransform().SetLocalPosition({x, y, 0});
    return object;
}

UI::Sprite& AddSprite(Engine::GameObject& parent, const std::string& name, const std::string& sprite, float x, float y,
    int depth, const std::string& atlas)
{
    auto& picture = Child(parent, name, x, y).AddComponent<UI::Sprite>();
    picture.SetAtlas(atlas);
    picture.SetSpriteName(sprite);
    picture.MakePixelPerfect();
    picture.SetDepth(depth);
    return picture;
}

UI::Label& AddText(Engine::GameObject& parent, const std::string& name, int fontSize, const UI::Colour& colour, float x,
    float y, int depth)
{
    UI::Label& label = PopupPrefabs::AddLabel(parent, name, fontSize, colour, 400);
    label.SetOverflow(UI::Label::Overflow::ResizeFreely);
    label.SetDepth(depth);
    label.GetTransform().SetLocalPosition({x, y, 0});
    return label;
}

void RaiseDepth(Engine::GameObject& object, int offset)
{
    for (UI::Widget* widget : object.GetComponents<UI::Widget>()) {
        widget->SetDepth(widget->Depth() + offset);
    }
    for (Engine::Transform* child : object.GetTransform().Children()) {
        RaiseDepth(child->Owner(), offset);
    }
}

} // namespace View::FieldArt
