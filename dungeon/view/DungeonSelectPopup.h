#pragma once

#include "dungeon/DungeonMode.h"
#include "engine/Component.h"
#include "shell/popup/PopupBase.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

class DungeonSelectPopup;

// One difficulty in the difficulty popup: its name, top floor and description, whether it is the one played, and
// the cover of a difficulty still locked, which takes the touches meant for the item.
class DungeonSelectPopupItem : public Engine::Component {
public:
    UI::Sprite* PanelBG = nullptr;
    UI::Sprite* Emblem = nullptr;
    UI::Label* Desc = nullptr;
    Engine::GameObject* Disabled = nullptr;
    Engine::GameObject* On = nullptr;
    Engine::GameObject* Off = nullptr;
    DungeonSelectPopup* Popup = nullptr;
    Model::DungeonMode m_mode = Model::DungeonMode::Normal;

    // Hard opens at normal floor counter 49999; hell needs normal 99999 and hard 9999.
    static bool IsLocked(Model::DungeonMode mode);

    void SetType(Model::DungeonMode mode);
    // Plays this difficulty, unless it is locked; the popup closes either way.
    void Select();
};

// The difficulty popup: normal, hard and hell, the one played marked. At most one is open.
class DungeonSelectPopup : public PopupBase {
public:
    DungeonSelectPopupItem* Normal = nullptr;
    DungeonSelectPopupItem* Hard = nullptr;
    DungeonSelectPopupItem* Hell = nullptr;

    static void RegisterPrefab();
    // Opens the popup, or closes it when it is open.
    static void Show();
    static DungeonSelectPopup* Open();

    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void OnDestroy() override;
};

} // namespace View
