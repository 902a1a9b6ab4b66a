#pragma once

#include <string>

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
}

namespace View {

// Shows what one reward the game server held for the player granted, in the words of the reward's text.
class AutoRewardPopup : public PopupBase {
public:
    // The text the next popup shows.
    static inline std::string RewardString;

    UI::Label* Reward = nullptr;

    static void RegisterPrefab();
    // Opens the popup over the others with `rewardText`; none when the popup manager refused.
    static AutoRewardPopup* Show(const std::string& rewardText);

protected:
    void InitializePopup() override;
    void StartPopup() override;
};

} // namespace View
