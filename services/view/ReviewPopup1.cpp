/*
 * Opens the first question and passes its two answers to ReviewViewController, which decides what
 * follows.
 */
#include "services/view/ReviewPopup1.h"

#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "services/view/ReviewViewController.h"
#include "shell/popup/PopupManager.h"

namespace View {

ReviewPopup1* ReviewPopup1::Show()
{
    Engine::GameObject* object = View::PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::ReviewPopup1, PopupEnums::PopupAddType::Overlap);
    // Null when no popup was created; the controller relies on this to leave its state at Asked.
    return object != nullptr ? object->GetComponent<ReviewPopup1>() : nullptr;
}

void ReviewPopup1::InitializePopup()
{
    StandardSetup();
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/Yes").AddOnClick([this] { btnYes(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/No").AddOnClick([this] { btnNo(); });
}

void ReviewPopup1::btnYes()
{
    // The answer travels as the close callback, so closing this popup and opening the next stay
    // one sequence.
    ClosePopupWithCallBack([] { ReviewViewController::QuestionAnswered(true); });
}

void ReviewPopup1::btnNo()
{
    ClosePopupWithCallBack([] { ReviewViewController::QuestionAnswered(false); });
}

} // namespace View
