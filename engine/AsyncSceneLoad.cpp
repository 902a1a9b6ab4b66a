/*
 * Keeps the scene's name and defines the destructor where Scene is complete, as unique_ptr needs.
 */
#include "engine/AsyncSceneLoad.h"

#include "engine/Scene.h"

namespace Engine {

AsyncSceneLoad::AsyncSceneLoad(std::string sceneName)
    : m_sceneName(std::move(sceneName))
{
}

AsyncSceneLoad::~AsyncSceneLoad() = default;

} // namespace Engine
