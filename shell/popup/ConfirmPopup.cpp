/*
 * Fills a message label and lets the OK button close the popup through btnOk. The text is kept in
 * m_text as well, so that one set before InitializePopup has bound the label still reaches it in
 * StartPopup.
 */
#include "shell/popup/ConfirmPopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"

namespace View {

void ConfirmPopup::SetMessage(const std::string& text)
{
    m_text = text;
    if (Message != nullptr) {
        Message->SetText(m_text);
    }
}

void ConfirmPopup::InitializePopup()
{
    StandardSetup();
    Message = &UI::Layout::Bind<UI::Label>(*this, "Body/Message");
    ConfirmLabel = &UI::Layout::Bind<UI::Label>(*this, "Body/OkButton/Caption");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/OkButton").AddOnClick([this] { btnOk(); });
}

void ConfirmPopup::StartPopup()
{
    if (Message != nullptr) {
        Message->SetText(m_text);
    }
}

} // namespace View
