#pragma once

#include <functional>
#include <vector>

#include "shell/popup/PopupBase.h"

namespace View {

// The menu of the town's rearranging modes: move or sell the decorations of one plane, or swap two stores.
// A choice closes the menu and turns its mode on; the town panel's complete button, the back key or another
// popup turns it off again and brings the panel's buttons back.
class EditPopup : public PopupBase {
public:
    // One rearranging mode: whether it is on, and the toggle that turns it on or off.
    struct Mode {
        std::function<bool()> isOn;
        std::function<void()> toggle;
        // The popups the mode opens itself while it is on.
        std::vector<PopupEnums::PopupType> ownPopups;
    };

    void SwitchFrontButton() { DoEdit(switchDeco(0)); }
    void SwitchBackButton() { DoEdit(switchDeco(1)); }
    void SwitchSkykButton() { DoEdit(switchDeco(2)); }
    void SellFrontButton() { DoEdit(sellDeco(0)); }
    void SellBackButton() { DoEdit(sellDeco(1)); }
    void SellSkyButton() { DoEdit(sellDeco(2)); }
    void SwitchStoreButton() { DoEdit(switchStores()); }

    static Mode switchDeco(int plane);
    static Mode sellDeco(int plane);
    static Mode switchStores();
    // The mode turns on once the popup has closed, and off when the edit completes. Each end toggles only
    // from the state it expects, so that no way out of the edit can leave a mode on and game time stopped.
    void DoEdit(Mode mode);

    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
};

} // namespace View
