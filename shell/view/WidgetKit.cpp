/*
 * Builds widget objects in code and registers templates. Child creates an object that a caller can
 * then pass to PixelPicture, which puts the sprite on it.
 */
#include "shell/view/WidgetKit.h"

#include <utility>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"

namespace View::WidgetKit {

Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at)
{
    Engine::GameObject& object = parent.GetScene().CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    // Set once the parent is, so `at` counts from the parent.
    object.GetTransform().SetLocalPosition(at);
    return object;
}

UI::Sprite& PixelPicture(
    Engine::GameObject& object, const std::string& atlas, const std::string& sprite, int depth, Engine::Vector2 pivot)
{
    auto& image = object.AddComponent<UI::Sprite>();
    image.SetAtlas(atlas);
    image.SetSpriteName(sprite);
    // Takes the size from the sprite, so atlas and name come first.
    image.MakePixelPerfect();
    image.SetPivot(pivot);
    image.SetDepth(depth);
    return image;
}

void RegisterOnce(const std::string& path, Engine::Prefab::Factory factory)
{
    // A template already under the path stays, and `factory` is dropped.
    if (Engine::Resources::LoadPrefab(path) == nullptr) {
        Engine::Resources::RegisterPrefab(path, std::move(factory));
    }
}

} // namespace View::WidgetKit
