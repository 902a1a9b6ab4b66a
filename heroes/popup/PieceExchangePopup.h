#pragma once

#include <cstdint>

#include "engine/Routine.h"
#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
}
namespace QMViewController {
class UIReuseGrid;
}

namespace View {

// Trades a class's hero pieces for pieces of a random other class, of the same grade or, dearer, of the next
// grade, at a multiplier of 1 to 10,000 kept in the stored preferences.
class PieceExchangePopup final : public PopupBase {
public:
    // The gacha store popup's exchange button. Null when the popup manager refused.
    static PieceExchangePopup* Open();
    static void RegisterTemplate();
    static PieceExchangePopup* Instance() { return m_inst; }

    QMViewController::UIReuseGrid* Grid = nullptr;
    UI::Label* MultipleLabel = nullptr;
    std::int32_t multiple = 1;

    void SetMultiple();
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void OnDestroy() override;

private:
    Engine::Routine prepareScroll();
    void showMultiple();

    static inline PieceExchangePopup* m_inst = nullptr;
};

} // namespace View
