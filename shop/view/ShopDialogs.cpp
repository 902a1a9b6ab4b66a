/*
 * Wraps the two popups used by the shop's rows; declining a question does nothing.
 */
#include "shop/view/ShopDialogs.h"

#include "shell/popup/ConfirmPopup.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/YesOrNoPopup.h"

namespace View::ShopDialogs {

void Ask(const std::string& message, std::function<void()> yes)
{
    YesOrNoPopup::Show(message, std::move(yes), [] {});
}

void Tell(const std::string& message)
{
    Engine::GameObject* object
        = PopupManager::instance().CreatePopup(PopupEnums::PopupType::ConfirmPopup, PopupEnums::PopupAddType::Overlap);
    // Popup creation may give no object or one without a ConfirmPopup; the message is then
    // dropped.
    if (ConfirmPopup* popup = object != nullptr ? object->GetComponent<ConfirmPopup>() : nullptr) {
        popup->SetMessage(message);
    }
}

} // namespace View::ShopDialogs
