#include "shell/popup/ConfirmPopup.h"

#include "engine/ui/Label.h"
#include "shell/popup/PopupPrefabs.h"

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
    Message = PopupPrefabs::FindLabel(Owner(), "Message");
    ConfirmLabel = PopupPrefabs::FindLabel(Owner(), "Caption");
}

void ConfirmPopup::StartPopup()
{
    if (Message != nullptr) {
        Message->SetText(m_text);
    }
}

} // namespace View
