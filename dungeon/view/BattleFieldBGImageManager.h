#pragma once

#include "dungeon/DungeonMode.h"
#include <vector>

#include "engine/Component.h"
#include "framework/link/Signal.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Sprite;
class TweenAlpha;
} // namespace UI

namespace View {

class CitizenCage;

// The battle field's looks: normal until the current difficulty is cleared, then cleared, each with the boss look
// laid over it during a boss fight; and the town's portal, the field's gate and the captive citizen's cage of the
// difficulty played. Starting on a cleared difficulty whose clear bonus was never paid pays it, once.
class BattleFieldBGImageManager : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefab/Field/Looks";

    Engine::GameObject* NormalFieldEffect = nullptr;
    Engine::GameObject* BossFieldEffect = nullptr;
    Engine::GameObject* ClearedFieldEffect = nullptr;
    UI::TweenAlpha* BossBattleTween = nullptr;
    UI::Sprite* NormalFieldImage = nullptr;
    UI::Sprite* ClearedFieldImage = nullptr;
    UI::Sprite* VillagePortalImage = nullptr;
    UI::Sprite* DungeonGateImage = nullptr;
    CitizenCage* Cage = nullptr;
    bool m_bClearedNow = false;
    Engine::GameObject* CurNormalFieldEffect = nullptr;

    static void RegisterPrefab();
    // Each acts on the started instance, and does nothing without one.
    static BattleFieldBGImageManager* Instance();
    static void SetDungeonGate(Model::DungeonMode mode);
    static void Normal();
    static void Clear();
    static void EnterBossBattle();
    static void FinishBossBattle();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void showLook(bool cleared);
    void showCage(bool shown);

    std::vector<QMModel::Connection> m_notices;
};

} // namespace View
