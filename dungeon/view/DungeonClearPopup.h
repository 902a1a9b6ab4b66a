#pragma once

#include "shell/popup/PopupBase.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
}

namespace View {

// Announces the normal dungeon cleared and its one-time reward in gems, with fireworks over the title. Whoever
// opens it pays the gems.
class DungeonClearPopup : public PopupBase {
public:
    UI::Label* RewardAmount = nullptr;
    Engine::GameObject* PopupTitle = nullptr;

    static void RegisterPrefab();
    // Opens the popup; none when the popup manager refused.
    static DungeonClearPopup* Show();

protected:
    void InitializePopup() override;
    void StartPopup() override;
};

} // namespace View
