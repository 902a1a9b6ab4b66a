/*
 * Asks a yes/no question and hands the answer to one of two stored handlers. Show has the manager
 * create the popup and passes the text and handlers to Setup; the buttons bound in InitializePopup
 * lead to Confirm or, through Cancel, to ClosePopup. The chosen handler goes along with the close
 * instead of being called in the click.
 */
#include "shell/popup/YesOrNoPopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"

namespace View {

YesOrNoPopup* YesOrNoPopup::Show(
    const std::string& message, std::function<void()> confirm, std::function<void()> cancel)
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
    // Before InitializePopup has bound the label only the text is kept, and StartPopup writes it.
    if (Message != nullptr) {
        Message->SetText(m_curMessage);
    }
}

void YesOrNoPopup::InitializePopup()
{
    StandardSetup();
    Message = &UI::Layout::Bind<UI::Label>(*this, "Body/Message");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/YesButton").AddOnClick([this] { Confirm(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/NoButton").AddOnClick([this] { Cancel(); });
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
    // Calls the base close directly: this class's ClosePopup would attach the cancel handler, so a
    // yes without an action would run the no action.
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
