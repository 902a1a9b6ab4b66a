/*
 * Shows the thanks and reports to ReviewViewController that they were shown.
 */
#include "services/view/ReviewPopup3.h"

#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "services/view/ReviewViewController.h"
#include "shell/popup/PopupManager.h"

namespace Popup {

ReviewPopup3* ReviewPopup3::Show()
{
    Engine::GameObject* object = View::PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::ReviewPopup3, PopupEnums::PopupAddType::Overlap);
    return object != nullptr ? object->GetComponent<ReviewPopup3>() : nullptr;
}

void ReviewPopup3::InitializePopup()
{
    StandardSetup();
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/Ok").AddOnClick([this] { btnOk(); });
}

void ReviewPopup3::StartPopup()
{
    // Done is set when the popup starts, not when Ok is pressed, so the prompt counts as finished
    // however the popup is left. The controller retires at its next LateUpdate.
    View::ReviewViewController::ThanksShown();
}

void ReviewPopup3::btnOk()
{
    ClosePopup();
}

} // namespace Popup
