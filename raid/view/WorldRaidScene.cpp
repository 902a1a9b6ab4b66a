/*
 * Adds the raid screen and the raid entrance button to a scene by instantiating their prefabs.
 */
#include "raid/view/WorldRaidScene.h"

#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "raid/view/RaidPrefabs.h"
#include "raid/view/WorldRaid.h"
#include "raid/view/WorldRaidEntranceButton.h"

namespace View::WorldRaidScene {

void Build(Engine::Scene& scene)
{
    // Comes first, as the loads below find their prefabs by path.
    RaidPrefabs::Register();
    Engine::Resources::LoadPrefab(WorldRaid::TemplatePath)->Instantiate(scene);
    Engine::Resources::LoadPrefab(WorldRaidEntranceButton::TemplatePath)->Instantiate(scene);
}

} // namespace View::WorldRaidScene
