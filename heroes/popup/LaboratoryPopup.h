#pragma once

#include "shell/popup/PopupBase.h"

namespace View {

// The laboratory's door: the rune sheet or the coin laboratory.
class LaboratoryPopup final : public PopupBase {
public:
    // The town panel's laboratory button. Null when the popup manager refused.
    static LaboratoryPopup* Open();
    static void RegisterTemplate();

    void RuneButton();
    void CoinButton();
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
};

} // namespace View
