/*
 * Opens the store question and passes its two answers to ReviewViewController.
 */
#include "services/view/ReviewPopup2.h"

#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "services/view/ReviewViewController.h"
#include "shell/popup/PopupManager.h"

namespace View {

ReviewPopup2* ReviewPopup2::Show()
{
    Engine::GameObject* object = View::PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::ReviewPopup2, PopupEnums::PopupAddType::Overlap);
    return object != nullptr ? object->GetComponent<ReviewPopup2>() : nullptr;
}

void ReviewPopup2::InitializePopup()
{
    StandardSetup();
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/Ok").AddOnClick([this] { btnYes(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/Later").AddOnClick([this] { btnNo(); });
}

void ReviewPopup2::btnYes()
{
    ClosePopupWithCallBack([] { ReviewViewController::StoreQuestionAnswered(true); });
}

void ReviewPopup2::btnNo()
{
    // A false answer changes no state: it stays at QuestionShown until the next
    // ReviewViewController::Popup call puts it back to Asked, which is how the prompt comes round
    // again.
    ClosePopupWithCallBack([] { ReviewViewController::StoreQuestionAnswered(false); });
}

} // namespace View
