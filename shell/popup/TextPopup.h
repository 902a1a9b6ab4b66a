#pragma once

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
}

namespace View {

// The plain text popup of PopupManager::CreateTextPopup, with fixed button captions; both buttons close it.
class TextPopup : public PopupBase {
public:
    UI::Label* TextLabel = nullptr;
    UI::Label* OKLabel = nullptr;
    UI::Label* CancelLabel = nullptr;

    void PopupStyleSetting(PopupEnums::PopupStyle style) { (void)style; }

protected:
    void InitializePopup() override;
};

} // namespace View
