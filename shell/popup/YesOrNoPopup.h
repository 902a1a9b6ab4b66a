#pragma once

#include <functional>
#include <string>

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
}

namespace View {

// The yes/no question. Yes runs only the confirm action, no and the back key only the cancel action, each once
// and after the popup has gone; an answer while the popup is already closing does nothing.
class YesOrNoPopup : public PopupBase {
public:
    UI::Label* Message = nullptr;
    std::string m_curMessage;
    std::function<void()> m_confirmHandler;
    std::function<void()> m_cancelHandler;

    // Asks `message`; null (nothing asked) when the popup manager refused the creation.
    static YesOrNoPopup* Show(const std::string& message, std::function<void()> confirm, std::function<void()> cancel);
    // For a popup made by the caller itself.
    void Setup(const std::string& message, std::function<void()> confirm, std::function<void()> cancel);

    void Confirm();
    void Cancel() { ClosePopup(); }
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
};

} // namespace View
