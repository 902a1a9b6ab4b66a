#pragma once

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
class Toggle;
} // namespace UI

namespace View {

// The settings: the music, effect and optimisation switches, the player's server and cloud ids, and the way
// to the shop, the store's review page, coupons, the cloud save and load, the restart, the language choice
// and the feedback form. The switches take effect at once; music and effects reach the save file with the
// next save of the game, and "BGM" keeps a copy of the music switch for the title, which plays before the
// save is read.
class PreferencePopup : public PopupBase {
public:
    // The setting that holds the address of the game's page in the platform's store.
    static constexpr const char* StorePageSetting = "store.page";
    static constexpr const char* MusicPreference = "BGM";
    static constexpr float MusicVolume = 0.3f;
    // CommonStatus.ReviewInduce: the player has reviewed, and has opened the store page from here.
    static constexpr int ReviewDone = 5;
    static constexpr int ReviewStorePageOpened = 2;
    static constexpr int ShopFirstTab = 0;

    UI::Toggle* BGM = nullptr;
    UI::Toggle* Effect = nullptr;
    UI::Toggle* Optimize = nullptr;
    UI::Label* UUID = nullptr;
    UI::Label* CloudUUID = nullptr;

    // Opens the settings over what shows; null when the popup manager refused. The town panel's settings
    // button comes this way.
    static PreferencePopup* Open();

    void ToggleChanged();
    void Store();
    void Review();
    void Coupon();
    void Save();
    void Load();
    void btnResetGame();
    void btnLanguage();
    void VOC();
    // Also the back key's way out: shows the ranking badge again.
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;

private:
    // Set while the switches are set from the settings, so that setting them is not taken for a change.
    bool m_settingUp = false;
};

} // namespace View
