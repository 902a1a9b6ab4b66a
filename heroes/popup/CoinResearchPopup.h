#pragma once

#include "engine/Routine.h"
#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
}
namespace QMViewController {
class UIReuseGrid;
}

namespace View {

// The coin laboratory: the fifteen research items, each raised for gold and coins with a chance.
class CoinResearchPopup final : public PopupBase {
public:
    static CoinResearchPopup* Open();
    static void RegisterTemplate();
    static CoinResearchPopup* Instance() { return sInstance; }
    // Shows or hides the open popup's touch catcher; nothing while none is open.
    static void TouchBlock(bool block);

    UI::Label* CurrentCoin = nullptr;
    QMViewController::UIReuseGrid* Grid = nullptr;
    Engine::GameObject* m_touchBlock = nullptr;

    void UpdateCoin();
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void OnDestroy() override;

private:
    Engine::Routine prepareScroll();

    static inline CoinResearchPopup* sInstance = nullptr;
};

} // namespace View
