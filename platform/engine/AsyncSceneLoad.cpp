/*
 * Takes over the scene's name and defines the destructor with Scene.h included.
 */
#include "platform/engine/AsyncSceneLoad.h"

#include "platform/engine/Scene.h"

namespace Engine {

AsyncSceneLoad::AsyncSceneLoad(std::string sceneName)
    : m_sceneName(std::move(sceneName))
{
}

AsyncSceneLoad::~AsyncSceneLoad() = default;

} // namespace Engine
