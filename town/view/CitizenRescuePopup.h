#pragma once

#include "engine/WeakRef.h"
#include "shell/popup/PopupBase.h"
#include "shell/popup/PopupFigure.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
}

namespace View {

// Celebrates a rescued citizen: the citizen with fireworks, the fame it brought and the gold it adds to every
// touch of the battle field.
class CitizenRescuePopup : public PopupBase {
public:
    static constexpr const char* RewardKey = "CitizenRescueReward";

    static inline int RescuedCitizen = 0;

    Engine::GameObject* AnimationPosition = nullptr;
    UI::Label* Rewards = nullptr;
    PopupFigure Citizen;

    static void RegisterPrefab();
    // Opens the popup for `citizen`; none when the popup manager refused.
    static CitizenRescuePopup* Show(int citizen);
    static CitizenRescuePopup* Open();

protected:
    void CreateInit() override;
    void InitializePopup() override;
    void StartPopup() override;
};

} // namespace View
