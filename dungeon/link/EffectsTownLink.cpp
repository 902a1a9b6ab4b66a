/*
 * Spawns effects for the town as children of the object the caller passes, at positions in that
 * object's local space. A touch arrives in canvas coordinates and goes through world space first;
 * fireworks come already local.
 */
#include "dungeon/link/EffectsTownLink.h"

#include "dungeon/EffectManager.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasSpace.h"

namespace View {

void EffectsTownLink::PlayTouchEffect(Engine::GameObject& background, Engine::Vector2 touch)
{
    const Engine::Vector2 world = UI::CanvasToWorld(touch);
    const Engine::Vector3 at = UI::WorldToLocal(background.GetTransform(), {world.x, world.y, 0});
    EffectManager::MakeEffect(Model::EffectType::Touch, at.x, at.y, at.z, &background.GetTransform());
}

void EffectsTownLink::PlayFireworks(Engine::GameObject& anchor, Engine::Vector3 local)
{
    EffectManager::MakeEffect(Model::EffectType::Fireworks, local.x, local.y, local.z, &anchor.GetTransform());
}

} // namespace View
