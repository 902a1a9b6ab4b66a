#include "town/view/OfflineRewardPopup.h"

#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/view/WidgetKit.h"

namespace View {
namespace {

using WidgetKit::Picture;
using WidgetKit::Placed;

constexpr UI::Colour Ink{0.29f, 0.2f, 0.06f, 1};
constexpr UI::Colour AmountInk{0.36f, 0.22f, 0.02f, 1};

// One paid amount on its plate: the currency's icon on the left, the amount in the middle.
UI::Label& amountPlate(Engine::GameObject& body, const std::string& name, const std::string& icon, float y)
{
    Engine::GameObject& plate = Placed(body, name + "Plate", 80, y);
    Picture(plate, "ui_reward_plate", 440, 76, 2);
    Picture(Placed(plate, "Icon", -176, 1), icon, 56, 56, 3);
    return WidgetKit::Text(Placed(plate, name, 20, 2), "", 38, AmountInk, 4);
}

void build(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 760, 440, "ui_pref_frame");
    auto& popup = root.AddComponent<OfflineRewardPopup>();
    PopupPrefabs::AddRibbonTitle(body, 220, "OfflineRewardTitle");
    WidgetKit::WrappedText(Placed(body, "Message", 0, 124), "OfflineRewardMessage", 28, Ink, 3, 640);
    Picture(Placed(body, "Moon", -250, -4), "ui_offline_moon", 130, 130, 3);
    popup.Gold = &amountPlate(body, "Gold", "ui_main_4", 40);
    popup.Fame = &amountPlate(body, "Fame", "ui_main_6", -48);
    PopupPrefabs::AddButton(body, "CollectButton", PopupPrefabs::ConfirmButtonSprite, 0, -156, "OfflineRewardCollect",
        false, [&popup] { popup.ClosePopup(); });
}

} // namespace

void OfflineRewardPopup::RegisterPrefab()
{
    WidgetKit::RegisterOnce(PopupEnums::PopupPath(PopupEnums::PopupType::OfflineRewardPopup), build);
}

OfflineRewardPopup* OfflineRewardPopup::Show(std::int64_t gold, std::int64_t fame)
{
    Engine::GameObject* made = PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::OfflineRewardPopup, PopupEnums::PopupAddType::Overlap);
    OfflineRewardPopup* popup = made != nullptr ? made->GetComponent<OfflineRewardPopup>() : nullptr;
    if (popup != nullptr) {
        popup->SetRewardString(gold, fame);
    }
    return popup;
}

void OfflineRewardPopup::SetRewardString(std::int64_t gold, std::int64_t fame)
{
    goldString = Platform::StringFormat::Format(AmountFormat, {gold});
    fameString = Platform::StringFormat::Format(AmountFormat, {fame});
}

void OfflineRewardPopup::InitializePopup()
{
    StandardSetup();
}

void OfflineRewardPopup::StartPopup()
{
    Gold->SetText(goldString);
    Fame->SetText(fameString);
}

} // namespace View
