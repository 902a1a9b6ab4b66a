/*
 * Makes short-lived pictures that fall onto a spot. The static calls pass a sprite name to the
 * started instance's drop and do nothing when there is none. Each drop is an object of its own
 * that destroys itself when its tween finishes, so several can fall at once.
 */
#include "dungeon/view/DropSomething.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/WeakRef.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/layout/TemplateRoot.h"

namespace View {
namespace {

Engine::WeakRef<DropSomething> s_instance;

} // namespace

void DropSomething::RegisterPrefab()
{
    Layout::Register(PrefabPath);
}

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
    RegisterPrefab();
    // Drops are made beside this object, or under it when it has no parent. The giver's local
    // position is used unconverted, so it is read in that parent's space.
    Engine::Transform* parent = GetTransform().Parent();
    Engine::GameObject& object
        = Engine::Resources::LoadPrefab(PrefabPath)->Instantiate(parent != nullptr ? parent : &GetTransform());
    auto& picture = UI::Layout::Bind<UI::Sprite>(*object.GetComponent<UI::Layout::TemplateRoot>(), "Image");
    picture.SetSpriteName(sprite);
    picture.MakePixelPerfect();
    const Engine::Vector3 at = from.LocalPosition();
    // Placed at the tween's starting point already, so the drop does not depend on the tween's
    // first step to get there. A giver at y 40 has its drop start at 160 and land at 40.
    object.GetTransform().SetLocalPosition({at.x, at.y + FallFrom, 0});
    auto& fall = object.AddComponent<UI::TweenPosition>();
    fall.From = {at.x, at.y + FallFrom, 0};
    fall.To = {at.x, at.y + FallTo, 0};
    fall.SetDuration(FallSeconds);
    // The tween belongs to the object it captures, so the reference holds when the callback runs.
    fall.AddOnFinished([&object] { object.Destroy(); });
    fall.PlayForward();
}

} // namespace View
