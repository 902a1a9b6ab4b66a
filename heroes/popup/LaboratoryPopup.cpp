#include "heroes/popup/LaboratoryPopup.h"

#include "data/view/Translator.h"
#include "framework/view/QMButton.h"
#include "heroes/popup/CoinResearchPopup.h"
#include "heroes/popup/HeroPopupHooks.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/RuneManagePopup.h"

namespace View {
namespace {

using Type = PopupEnums::PopupType;

constexpr int Width = 940;
constexpr int Height = 480;

void door(
    Engine::GameObject& body, const char* name, float x, const char* icon, const char* key, std::function<void()> press)
{
    using namespace HeroPopupKit;
    auto& button = AddButton(body, name, "ui_lab_door", x, -20, 400, 300, std::move(press));
    HeroPopupKit::SetShown(&CaptionOf(button).Owner(), false);
    AddSprite(button.Owner(), "Icon", icon, 0, 30, 150, 150, 6);
    AddKeyText(button.Owner(), "Label", key, 32, Ink, 0, -96, 360);
}

void build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    Engine::GameObject& body = MakeSheet(root, Width, Height, "LaboratoryTitle");
    auto& popup = root.AddComponent<LaboratoryPopup>();
    AddCloseButton(body, Width, Height, [&popup] { popup.ClosePopup(); });
    door(body, "RuneButton", -215, "ui_lab_door_runes", "LaboratoryRunes", [&popup] { popup.RuneButton(); });
    door(body, "CoinButton", 215, "ui_lab_door_coins", "LaboratoryCoins", [&popup] { popup.CoinButton(); });
}

} // namespace

void LaboratoryPopup::RegisterTemplate()
{
    HeroPopupKit::RegisterTemplate(Type::LaboratoryPopup, build);
}

LaboratoryPopup* LaboratoryPopup::Open()
{
    return HeroPopupKit::Create<LaboratoryPopup>(Type::LaboratoryPopup);
}

void LaboratoryPopup::StartPopup()
{
    if (HeroPopupHooks::ShowDungeonRanking) {
        HeroPopupHooks::ShowDungeonRanking(false);
    }
}

void LaboratoryPopup::ClosePopup()
{
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    if (HeroPopupHooks::ShowDungeonRanking) {
        HeroPopupHooks::ShowDungeonRanking(true);
    }
}

void LaboratoryPopup::RuneButton()
{
    if (IsClosing()) {
        return;
    }
    ClosePopup();
    RuneManagePopup::Open();
}

void LaboratoryPopup::CoinButton()
{
    if (IsClosing()) {
        return;
    }
    ClosePopup();
    CoinResearchPopup::Open();
}

} // namespace View
