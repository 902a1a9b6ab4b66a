/*
 * Shows two paid amounts in a popup with a single way on, the collect button, which just closes
 * it. The amounts travel as text: Show stores them in the two strings, and StartPopup puts them on
 * the labels that InitializePopup must have bound before.
 */
#include "town/view/OfflineRewardPopup.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/PopupManager.h"

namespace View {
void OfflineRewardPopup::RegisterPrefab()
{
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::OfflineRewardPopup),
        [](Engine::GameObject& root) { root.AddComponent<OfflineRewardPopup>(); });
}

OfflineRewardPopup* OfflineRewardPopup::Show(std::int64_t gold, std::int64_t fame)
{
    Engine::GameObject* made = PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::OfflineRewardPopup, PopupEnums::PopupAddType::Overlap);
    // A refused popup and an object without this component both end as null, and then no amounts
    // are stored.
    OfflineRewardPopup* popup = made != nullptr ? made->GetComponent<OfflineRewardPopup>() : nullptr;
    if (popup != nullptr) {
        popup->SetRewardString(gold, fame);
    }
    return popup;
}

void OfflineRewardPopup::SetRewardString(std::int64_t gold, std::int64_t fame)
{
    // Thousands are grouped and zero still prints a digit: 1234567 becomes 1,234,567 and 0 stays
    // 0.
    goldString = Platform::StringFormat::Format(AmountFormat, {gold});
    fameString = Platform::StringFormat::Format(AmountFormat, {fame});
}

void OfflineRewardPopup::InitializePopup()
{
    StandardSetup();
    Gold = &UI::Layout::Bind<UI::Label>(*this, "Body/GoldPlate/Gold");
    Fame = &UI::Layout::Bind<UI::Label>(*this, "Body/FamePlate/Fame");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/CollectButton").AddOnClick([this] { ClosePopup(); });
}

void OfflineRewardPopup::StartPopup()
{
    Gold->SetText(goldString);
    Fame->SetText(fameString);
}

} // namespace View
