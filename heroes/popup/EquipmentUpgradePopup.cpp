#include "heroes/popup/EquipmentUpgradePopup.h"

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/model/SecValueIntLevelTuner.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/popup/HeroPopupKit.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/popup/YesOrNoPopup.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Type = PopupEnums::PopupType;

constexpr int Width = 820;
constexpr int Height = 470;

void build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    Engine::GameObject& body = MakeSheet(root, Width, Height, "EquipUpgradeTitle");
    auto& popup = root.AddComponent<EquipmentUpgradePopup>();
    AddCloseButton(body, Width, Height, [&popup] { popup.ClosePopup(); });
    for (const float side : {-1.0f, 1.0f}) {
        const std::string stem = side < 0 ? "Left" : "Right";
        const float x = side * 200;
        AddSprite(body, stem + "Slot", "ui_item_slot", x, 50, 180, 180, 3);
        AddSprite(body, stem + "Image", "ui_heroupgrade_weapon", x, 50, 150, 150, 4);
        AddText(body, stem + "Grade", 34, Caption, x + 62, 118, 90).SetDepth(8);
        AddSprite(body, stem + "GradeBadge", "ui_grade_plus_badge", x + 62, 118, 84, 46, 7);
        AddText(body, stem + "Level", 28, Ink, x, -64, 240);
        AddText(body, stem + "Effect", 28, Ink, x, -100, 300);
    }
    AddSprite(body, "Arrow", "ui_arrow_next", 0, 50, 90, 70, 4);
    AddButton(
        body, "UpgradeButton", GreenButton, 0, -172, 280, 78, [&popup] { popup.Upgrade(); }, SoulStoneIcon);
}

} // namespace

void EquipmentUpgradePopup::RegisterTemplate()
{
    HeroPopupKit::RegisterTemplate(Type::EquipmentUpgradePopup, build);
}

EquipmentUpgradePopup* EquipmentUpgradePopup::Show(
    bool isWeapon, std::shared_ptr<Model::HeroStatHolder> target, Callback upgradeCallback)
{
    const QMModel::SecValueIntLevelTuner* tuner = target != nullptr ? target->EquipmentLevelTuner() : nullptr;
    const QMModel::SecValueInt32* level
        = target == nullptr ? nullptr : (isWeapon ? target->EquipmentWeaponLevel() : target->EquipmentArmorLevel());
    if (tuner == nullptr || level == nullptr || !tuner->HasMoreLevel(level->Value())) {
        return nullptr;
    }
    auto* popup = HeroPopupKit::Create<EquipmentUpgradePopup>(Type::EquipmentUpgradePopup);
    if (popup != nullptr) {
        popup->m_target = std::move(target);
        popup->m_bIsWeapon = isWeapon;
        popup->m_callback = std::move(upgradeCallback);
    }
    return popup;
}

void EquipmentUpgradePopup::InitializePopup()
{
    StandardSetup();
    m_bAsking = false;
    LeftGrade = PopupPrefabs::FindLabel(Owner(), "LeftGrade");
    LeftLevel = PopupPrefabs::FindLabel(Owner(), "LeftLevel");
    LeftEffect = PopupPrefabs::FindLabel(Owner(), "LeftEffect");
    RightGrade = PopupPrefabs::FindLabel(Owner(), "RightGrade");
    RightLevel = PopupPrefabs::FindLabel(Owner(), "RightLevel");
    RightEffect = PopupPrefabs::FindLabel(Owner(), "RightEffect");
    if (Engine::GameObject* button = PopupPrefabs::FindChild(Owner(), "UpgradeButton")) {
        Price = PopupPrefabs::FindLabel(*button, "Caption");
    }
    LeftImage = PopupPrefabs::FindChild(Owner(), "LeftImage")->GetComponent<UI::Sprite>();
    RightImage = PopupPrefabs::FindChild(Owner(), "RightImage")->GetComponent<UI::Sprite>();
}

std::int32_t EquipmentUpgradePopup::grade() const
{
    return (m_bIsWeapon ? m_target->EquipmentWeaponLevel() : m_target->EquipmentArmorLevel())->Value();
}

void EquipmentUpgradePopup::updateInfo()
{
    if (m_target == nullptr) {
        return;
    }
    using HeroPopupKit::SetShown;
    using HeroPopupKit::SetText;
    const QMModel::SecValueIntLevelTuner& tuner = *m_target->EquipmentLevelTuner();
    const std::int32_t g = grade();
    Model::TextManager& texts = Model::TextManager::Instance();
    SetText(LeftGrade, Format("+{0}", {g}));
    SetShown(LeftGrade, g > 0);
    SetShown(PopupPrefabs::FindChild(Owner(), "LeftGradeBadge"), g > 0);
    SetText(LeftEffect, texts.Get("EquipEffectPerLevel", tuner.GetEffect(g)));
    const bool more = tuner.HasMoreLevel(g);
    if (more) {
        SetText(RightGrade, Format("+{0}", {g + 1}));
        SetText(RightEffect, texts.Get("EquipEffectPerLevel", tuner.GetEffect(g + 1)));
    } else {
        SetText(RightGrade, LeftGrade->Text());
        SetText(RightEffect, LeftEffect->Text());
    }
    SetShown(RightGrade, more || g > 0);
    SetShown(PopupPrefabs::FindChild(Owner(), "RightGradeBadge"), more || g > 0);
    const std::string image = m_bIsWeapon ? "ui_heroupgrade_weapon" : "ui_heroupgrade_armor";
    LeftImage->SetSpriteName(image);
    RightImage->SetSpriteName(image);
    const std::int32_t level = (m_bIsWeapon ? m_target->AttLevel() : m_target->HPLevel()) + 1;
    SetText(LeftLevel, Format("Lv {0}", {level}));
    SetText(RightLevel, Format("Lv {0}", {level}));
    SetText(Price, more ? Format("{0:#,##0}", {tuner.GetPrice(g)}) : std::string("[FF0000]MAX[-]"));
}

void EquipmentUpgradePopup::Upgrade()
{
    if (m_bAsking || m_target == nullptr) {
        return;
    }
    const QMModel::SecValueIntLevelTuner& tuner = *m_target->EquipmentLevelTuner();
    const std::int32_t g = grade();
    if (!tuner.HasMoreLevel(g)) {
        return;
    }
    const std::int64_t price = tuner.GetPrice(g);
    if (Model::CommonStatus::Instance().SoulStone.Value() < price) {
        return;
    }
    m_bAsking = true;
    Engine::WeakRef<EquipmentUpgradePopup> self(this);
    YesOrNoPopup* question = YesOrNoPopup::Show(
        Model::TextManager::Instance().Get("AskEquipUpgrade", price),
        [self, price] {
            if (EquipmentUpgradePopup* popup = self.Get()) {
                popup->buy(price);
            }
        },
        [self] {
            if (EquipmentUpgradePopup* popup = self.Get()) {
                popup->m_bAsking = false;
            }
        });
    if (question == nullptr) {
        m_bAsking = false;
    }
}

void EquipmentUpgradePopup::buy(std::int64_t price)
{
    m_bAsking = false;
    // Soul stones spent while the question stood cannot pay the price any more.
    if (Model::CommonStatus::Instance().SoulStone.Value() < price) {
        return;
    }
    (m_bIsWeapon ? m_target->EquipmentWeaponLevel() : m_target->EquipmentArmorLevel())->Add(1);
    Model::CommonStatus::Instance().SoulStone.Sub(price);
    updateInfo();
    if (m_callback) {
        m_callback();
    }
}

} // namespace View
