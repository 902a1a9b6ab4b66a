/*
 * Opens a popup with one reward's text and an OK button that closes it. Show leaves the text in a
 * static string and the popup copies it into its label when it starts, so nothing has to be passed
 * to the popup object itself.
 */
#include "town/view/AutoRewardPopup.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"

namespace View {
void AutoRewardPopup::RegisterPrefab()
{
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::AutoRewardPopup),
        [](Engine::GameObject& root) { root.AddComponent<AutoRewardPopup>(); });
}

AutoRewardPopup* AutoRewardPopup::Show(const std::string& rewardText)
{
    // Set before the popup is made, because StartPopup reads the text from here.
    RewardString = rewardText;
    Engine::GameObject* made = PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::AutoRewardPopup, PopupEnums::PopupAddType::Overlap);
    return made != nullptr ? made->GetComponent<AutoRewardPopup>() : nullptr;
}

void AutoRewardPopup::InitializePopup()
{
    StandardSetup();
    Reward = &UI::Layout::Bind<UI::Label>(*this, "Body/Reward");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/OkButton").AddOnClick([this] { ClosePopup(); });
}

void AutoRewardPopup::StartPopup()
{
    Reward->SetText(RewardString);
}

} // namespace View
