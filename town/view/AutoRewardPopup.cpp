#include "town/view/AutoRewardPopup.h"

#include "engine/ui/Label.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/view/WidgetKit.h"

namespace View {
namespace {

using WidgetKit::Placed;

constexpr UI::Colour Ink{0.29f, 0.2f, 0.06f, 1};

void build(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 640, 420, "ui_pref_frame");
    auto& popup = root.AddComponent<AutoRewardPopup>();
    PopupPrefabs::AddRibbonTitle(body, 210, "AutoRewardTitle");
    WidgetKit::Picture(Placed(body, "Gift", 0, 74), "ui_reward_gift", 140, 130, 3);
    popup.Reward = &WidgetKit::WrappedText(Placed(body, "Reward", 0, -28), "", 30, Ink, 3, 540);
    PopupPrefabs::AddButton(body, "OkButton", PopupPrefabs::ConfirmButtonSprite, 0, -146, "PopupOK", false,
        [&popup] { popup.ClosePopup(); });
}

} // namespace

void AutoRewardPopup::RegisterPrefab()
{
    WidgetKit::RegisterOnce(PopupEnums::PopupPath(PopupEnums::PopupType::AutoRewardPopup), build);
}

AutoRewardPopup* AutoRewardPopup::Show(const std::string& rewardText)
{
    RewardString = rewardText;
    Engine::GameObject* made = PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::AutoRewardPopup, PopupEnums::PopupAddType::Overlap);
    return made != nullptr ? made->GetComponent<AutoRewardPopup>() : nullptr;
}

void AutoRewardPopup::InitializePopup()
{
    StandardSetup();
}

void AutoRewardPopup::StartPopup()
{
    Reward->SetText(RewardString);
}

} // namespace View
