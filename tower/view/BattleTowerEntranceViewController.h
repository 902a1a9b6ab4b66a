#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
}
namespace Model {
class BattleTowerData;
struct BattleTowerInfo;
} // namespace Model
namespace UI {
class Label;
class TweenPosition;
} // namespace UI

namespace View {

class BattleGround;
class BattleTowerFloorInformation;
class BattleTowerScrollView;

// The tower screen on the "BattleTower" object: the floor list, the selected floor's panel, the key and rune
// counters and the key shop; entering a floor swaps it for the arena. It shows from Show until its closing fade
// has ended, the arena included (IsShowing), with the town's time stopped behind it.
class BattleTowerEntranceViewController final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "BattleTower";
    static constexpr const char* PrefabPath = "Prefab/Tower/BattleTower";
    // The town panel's button that opens the screen, which gets the key badge.
    static constexpr const char* TownButtonName = "BattleTowerButton";
    // Over the town's panels and the boss-reward choice, under the popups.
    static constexpr int RenderOrder = 3100;

    UI::Label* KeyQuantity = nullptr;
    UI::Label* RuneQuantity = nullptr;
    Engine::GameObject* TowerPanel = nullptr;
    UI::TweenPosition* TowerDrop = nullptr;
    Engine::GameObject* BackGround = nullptr;
    Engine::GameObject* BattleTowerBattle = nullptr;
    BattleTowerFloorInformation* InformationPanel = nullptr;
    BattleTowerScrollView* Tower = nullptr;

    // The arena and its root, made beside the screen.
    void SetArena(BattleGround& arena, Engine::GameObject& root)
    {
        m_battleGround = &arena;
        BattleTowerBattle = &root;
    }

    static BattleTowerEntranceViewController* Instance() { return s_instance; }
    static bool IsShowing() { return m_bIsShowing; }
    // The time scale of the tower, which a resumed fight returns to.
    static float CurrentTimeScale();

    static void Show();
    void Close();
    // The back key: closes the key shop, else the question, else pauses or resumes a fight, else closes the screen.
    // Always true while the screen shows.
    bool BackKey();
    void PauseResumeBattle();
    void ForcePause();

    // Two keys for the floor, then the fight under a fade; nothing while one is being entered or fought.
    static void EnterBattle(const Model::BattleTowerData& data, const Model::BattleTowerInfo* info);
    static void CheckCanEnter();
    static void UpdateTowerKeyLabel();
    void TopShop();
    void TouchTower(std::int32_t floor);
    static void ChangeView(bool toBattle);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void showUnderBlack();
    void showAfterFade();
    void closeUnderBlack();
    void enterUnderBlack(const Model::BattleTowerData& data, const Model::BattleTowerInfo* info);
    void showKeys();
    void showTown(bool show);

    static inline BattleTowerEntranceViewController* s_instance = nullptr;
    static inline bool m_bIsShowing = false;

    BattleGround* m_battleGround = nullptr;
    Engine::Vector3 m_towerInitialPos;
    std::int32_t lastMaxFloor = -1;
    // The list was built in this visit, so lastMaxFloor holds what it showed.
    bool m_bListBuilt = false;
    bool m_bEntering = false;
};

} // namespace View
