#pragma once

#include <array>

#include "shell/popup/PopupBase.h"

namespace QMViewController {
class QMButton;
class UIReuseGrid;
class UIReuseScrollView;
} // namespace QMViewController

namespace View {

class ToggleButton;

// The shop of the town's looks and the dungeon's items, in four tabs: front, back and sky decorations and the
// dungeon items. A decoration is chosen here and paid when placed: choosing one closes the shop for the
// placing mode. Dungeon items are bought and upgraded in place for gems. The road button leaves for the road
// upgrade mode. The last tab and each tab's scroll position are kept for the next opening.
class PurchaseDecorationItemPopup : public PopupBase {
public:
    static constexpr int FrontTab = 0;
    static constexpr int BackTab = 1;
    static constexpr int SkyTab = 2;
    static constexpr int DungeonTab = 4;

    static inline int InitialTab = FrontTab;
    static inline float m_lastScrollPosition0 = 0;
    static inline float m_lastScrollPosition1 = 0;
    static inline float m_lastScrollPosition2 = 0;
    static inline float m_lastScrollPosition4 = 0;

    QMViewController::UIReuseScrollView* FrontItemScroll = nullptr;
    QMViewController::UIReuseScrollView* BackItemScroll = nullptr;
    QMViewController::UIReuseScrollView* SkyItemScroll = nullptr;
    QMViewController::UIReuseScrollView* DungeonItemScroll = nullptr;
    QMViewController::UIReuseGrid* FrontGrid = nullptr;
    QMViewController::UIReuseGrid* BackGrid = nullptr;
    QMViewController::UIReuseGrid* SkyGrid = nullptr;
    QMViewController::UIReuseGrid* DungeonItemGrid = nullptr;
    QMViewController::UIReuseScrollView* currentScroll = nullptr;
    ToggleButton* Toggle1 = nullptr;
    ToggleButton* Toggle2 = nullptr;
    ToggleButton* Toggle3 = nullptr;
    ToggleButton* Toggle5 = nullptr;
    // Close, previous page, next page, road upgrade.
    std::array<QMViewController::QMButton*, 4> Buttons{};
    bool m_frontPrepared = false;
    bool m_backPrepared = false;
    bool m_skyPrepared = false;
    bool m_dungeonPrepared = false;
    bool m_isInitialized = false;

    static PurchaseDecorationItemPopup* Instance() { return m_instance; }

    // Locks the tabs and the buttons while the tutorial leads.
    void SetTutorial(bool isTutorial);
    void TouchTab0() { selectTab(FrontTab); }
    void TouchTab1() { selectTab(BackTab); }
    void TouchTab2() { selectTab(SkyTab); }
    void TouchTab4() { selectTab(DungeonTab); }
    void PrevPage() { turnPage(1); }
    void NextPage() { turnPage(-1); }
    void RoadUpgrade();
    void PrepareItems(QMViewController::UIReuseScrollView& scroll, QMViewController::UIReuseGrid& grid, int plane);
    void ReloadDungeonDecoScroll();
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void UpdatePopup() override;
    void OnDestroy() override;

private:
    struct Tab {
        QMViewController::UIReuseScrollView* scroll;
        QMViewController::UIReuseGrid* grid;
        ToggleButton* toggle;
        bool* prepared;
        float* lastScrollPosition;
    };
    // The parts of tab 0, 1, 2 or 4; none for another number.
    std::array<Tab, 4> tabs();
    void selectTab(int tab);
    // `direction` 1 a page back, -1 a page on.
    void turnPage(int direction);

    static inline PurchaseDecorationItemPopup* m_instance = nullptr;
};

} // namespace View
