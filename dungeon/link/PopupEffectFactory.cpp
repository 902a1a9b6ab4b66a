/*
 * Spawns popup effects by casting the caller's number straight to EffectType, so both numberings
 * must agree.
 */
#include "dungeon/link/PopupEffectFactory.h"

#include "dungeon/EffectManager.h"
#include "engine/GameObject.h"

namespace View {

void PopupEffectFactory::PlayEffect(int effect, Engine::GameObject& at)
{
    EffectManager::MakeEffect(static_cast<Model::EffectType>(effect), &at.GetTransform());
}

} // namespace View
