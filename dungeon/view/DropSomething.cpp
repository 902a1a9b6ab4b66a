#include "dungeon/view/DropSomething.h"

#include "dungeon/view/FieldArt.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"

namespace View {
namespace {

Engine::WeakRef<DropSomething> s_instance;

} // namespace

DropSomething* DropSomething::Instance()
{
    return s_instance.Get();
}

void DropSomething::Start()
{
    s_instance = Engine::WeakRef<DropSomething>(this);
}

void DropSomething::OnDestroy()
{
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

void DropSomething::DropSoulstone(const Engine::Transform& from)
{
    if (DropSomething* self = Instance()) {
        self->drop("field_soulstone", from);
    }
}

void DropSomething::DropMagicStone(const Engine::Transform& from)
{
    if (DropSomething* self = Instance()) {
        self->drop("field_gem", from);
    }
}

void DropSomething::drop(const char* sprite, const Engine::Transform& from)
{
    Engine::Transform* parent = GetTransform().Parent();
    const Engine::Vector3 at = from.LocalPosition();
    UI::Sprite& picture = FieldArt::AddSprite(
        parent != nullptr ? parent->Owner() : Owner(), "Drop", sprite, at.x, at.y + FallFrom, FieldArt::DropDepth);
    auto& fall = picture.Owner().AddComponent<UI::TweenPosition>();
    fall.From = {at.x, at.y + FallFrom, 0};
    fall.To = {at.x, at.y + FallTo, 0};
    fall.SetDuration(FallSeconds);
    Engine::GameObject* object = &picture.Owner();
    fall.AddOnFinished([object] { object->Destroy(); });
    fall.PlayForward();
}

} // namespace View
