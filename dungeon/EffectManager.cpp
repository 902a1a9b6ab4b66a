/*
 * Makes effect objects from their prefabs, registering the templates when a lookup fails. Both
 * overloads go through instantiate, which returns null for a kind skipped in optimise mode; the
 * one with coordinates then sets the local position.
 */
#include "dungeon/EffectManager.h"

#include <stdexcept>

#include "data/CommonStatus.h"
#include "dungeon/EffectPrefabs.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace View {

namespace {

Engine::GameObject* instantiate(Model::EffectType type, Engine::Transform* parent)
{
    // Built before the optimise check, so a value outside the kinds throws in either mode.
    const std::string path = Model::EffectResourcePath(type);
    if (Model::IsSkippedWhenOptimized(type) && Model::CommonStatus::OptimizeMode()) {
        return nullptr;
    }
    const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(path);
    if (prefab == nullptr) {
        // The templates are built in code; the first effect the engine is asked for registers them all.
        EffectPrefabs::Register();
        prefab = Engine::Resources::LoadPrefab(path);
    }
    // Still null after registration means that no template has this path.
    if (prefab == nullptr) {
        throw std::runtime_error("No effect resource " + path);
    }
    Engine::GameObject& effect = prefab->Instantiate(parent);
    effect.GetTransform().SetLocalScale({1, 1, 1});
    return &effect;
}

} // namespace

Engine::GameObject* EffectManager::MakeEffect(
    Model::EffectType type, float x, float y, float z, Engine::Transform* parent)
{
    Engine::GameObject* effect = instantiate(type, parent);
    if (effect != nullptr) {
        effect->GetTransform().SetLocalPosition({x, y, z});
    }
    return effect;
}

Engine::GameObject* EffectManager::MakeEffect(Model::EffectType type, Engine::Transform* parent)
{
    return instantiate(type, parent);
}

} // namespace View
