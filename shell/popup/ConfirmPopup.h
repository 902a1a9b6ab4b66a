#pragma once

#include <string>

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
}

namespace View {

// A message with one button that closes it.
class ConfirmPopup : public PopupBase {
public:
    UI::Label* Message = nullptr;
    UI::Label* ConfirmLabel = nullptr;
    std::string m_text;

    void SetMessage(const std::string& text);
    void btnOk() { ClosePopup(); }

protected:
    void InitializePopup() override;
    void StartPopup() override;
};

} // namespace View
