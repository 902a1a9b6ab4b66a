#pragma once

#include <array>

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
class Toggle;
} // namespace UI
namespace QMViewController {
class UIReuseGrid;
}

namespace View {

// The shop: gems for real money, buffs and goods for gems, buffs and goods for magic dust (and dust for watching
// an ad), the captain's costumes, and each store class's enhanced and unique heroes. Each tab is a recycling list made
// the first time it shows in an opening. The statics live for the process: the shop reopens on the tab last seen, and
// the ad's rest counts from the start of the app.
class ShopPopup final : public PopupBase {
public:
    static constexpr int GemTab = 0;
    static constexpr int GoodsTab = 1;
    static constexpr int DustTab = 2;
    static constexpr int CaptainTab = 3;
    static constexpr int HeroTab = 4;
    static constexpr int Tabs = 5;
    // Show's argument that keeps InitialTab.
    static constexpr int KeepTab = -1;

    static inline int InitialTab = GemTab;
    // A store class the hero tab scrolls to once.
    static inline int InitialItem = -1;
    static inline int AdsSeeCount = 0;
    // Real seconds since the start when the last magic-dust ad ended.
    static inline float AdsSeeTime = 0;
    static inline bool IsOpend = false;
    static inline ShopPopup* Instance = nullptr;

    static void RegisterTemplates();
    static void Show(int initialTab);

    // Tabs outside 0 .. 4 do nothing.
    void ChangeTab(int tab);
    void RefreshGemTab() { rebuild(GemTab); }
    void RefreshGemBuffTab() { rebuild(GoodsTab); }
    void RedrawTab(int tab);
    void MagicDustQuantityChanged();
    void ShowAdsForMagicDust();
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void UpdatePopup() override;
    void OnDestroy() override;

private:
    void showTab(int tab);
    void buildTab(int tab);
    void rebuild(int tab);
    // The hero tab, once, at the row of InitialItem.
    void scrollToInitialItem();
    void adFinished(bool watched);

    std::array<UI::Toggle*, Tabs> m_toggles{};
    std::array<Engine::GameObject*, Tabs> m_panels{};
    std::array<QMViewController::UIReuseGrid*, Tabs> m_grids{};
    std::array<bool, Tabs> m_prepared{};
    bool m_initialized = false;
    UI::Label* MagicDustQuantity = nullptr;
};

} // namespace View
