/*
 * Opens a popup over the others and shows the text its opener hands in. Show stores the text after
 * CreatePopup returns, and so relies on StartPopup, which fills the label, running later than
 * that.
 */
#include "services/view/CouponResultPopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"

namespace View {

CouponResultPopup* CouponResultPopup::Show(const std::string& text)
{
    Engine::GameObject* object = PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::CouponResultPopup, PopupEnums::PopupAddType::Overlap);
    auto* popup = object != nullptr ? object->GetComponent<CouponResultPopup>() : nullptr;
    if (popup != nullptr) {
        popup->SetRewardString(text);
    }
    return popup;
}

void CouponResultPopup::InitializePopup()
{
    StandardSetup();
    Rewards = &UI::Layout::Bind<UI::Label>(*this, "Body/RewardPlate/Rewards");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/OkButton").AddOnClick([this] { ClosePopup(); });
}

// The label is written here only: a later SetRewardString changes the stored string, not the text
// on screen.
void CouponResultPopup::StartPopup()
{
    Rewards->SetText(RewardString);
}

} // namespace View
