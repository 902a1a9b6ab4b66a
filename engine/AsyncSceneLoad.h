#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

// A scene loading in the background (SceneManager::LoadSceneAsync). Its progress rests at 0.9 once the scene
// is built, until activation is allowed; at 1 the scene has replaced the active one.
class AsyncSceneLoad {
public:
    explicit AsyncSceneLoad(std::string sceneName);
    ~AsyncSceneLoad();

    const std::string& SceneName() const { return m_sceneName; }
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_progress >= 1; }

    // True unless set otherwise; set it false in the frame of the request to hold the loaded scene back.
    bool AllowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }

private:
    friend class SceneManager;

    static constexpr float BuiltProgress = 0.9f;

    const std::string m_sceneName;
    std::unique_ptr<Scene> m_scene;
    // What the scene preparers gave for the built scene; it activates once each says it is ready.
    std::vector<std::function<bool()>> m_readiness;
    float m_progress = 0;
    bool m_allowActivation = true;
};

} // namespace Engine
