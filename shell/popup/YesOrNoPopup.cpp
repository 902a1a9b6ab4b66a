#include "shell/popup/YesOrNoPopup.h"

#include "engine/ui/Label.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {

YesOrNoPopup* YesOrNoPopup::Show(const std::string& message, std::function<void()> confirm, std::function<void()> cancel)
{
    Engine::GameObject* object
        = PopupManager::instance().CreatePopup(PopupEnums::PopupType::YesOrNoPopup, PopupEnums::PopupAddType::Overlap);
    YesOrNoPopup* popup = object != nullptr ? object->GetComponent<YesOrNoPopup>() : nullptr;
    if (popup != nullptr) {
        popup->Setup(message, std::move(confirm), std::move(cancel));
    }
    return popup;
}

void YesOrNoPopup::Setup(const std::string& message, std::function<void()> confirm, std::function<void()> cancel)
{
    m_curMessage = message;
    m_confirmHandler = std::move(confirm);
    m_cancelHandler = std::move(cancel);
    if (Message != nullptr) {
        Message->SetText(m_curMessage);
    }
}

void YesOrNoPopup::InitializePopup()
{
    StandardSetup();
    Message = PopupPrefabs::FindLabel(Owner(), "Message");
}

void YesOrNoPopup::StartPopup()
{
    if (Message != nullptr) {
        Message->SetText(m_curMessage);
    }
}

void YesOrNoPopup::Confirm()
{
    if (IsClosing()) {
        return;
    }
    if (!m_confirmHandler) {
        PopupBase::ClosePopup();
        return;
    }
    ClosePopupWithCallBack(m_confirmHandler);
}

void YesOrNoPopup::ClosePopup()
{
    if (IsClosing()) {
        return;
    }
    if (m_cancelHandler) {
        m_closeCallback = m_cancelHandler;
    }
    PopupBase::ClosePopup();
}

} // namespace View
