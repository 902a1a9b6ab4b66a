/*
 * Sells one more grade of a hero's weapon or armour for soul stones. Show refuses when there is
 * nothing to buy and otherwise hands the new popup its target, item side and callback; updateInfo
 * then draws the current and next grade from the target's level tuner. A press on the upgrade
 * button goes through Upgrade, which checks grade and balance and puts a yes-or-no question, and a
 * yes reaches buy, which changes the shared stat holder and the soul stone balance. m_bAsking
 * spans the time from press to answer, so that one question stands at a time.
 */
#include "heroes/popup/EquipmentUpgradePopup.h"

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/model/SecValueIntLevelTuner.h"
#include "framework/view/QMButton.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/popup/HeroPopupKit.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/YesOrNoPopup.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Type = PopupEnums::PopupType;

} // namespace

void EquipmentUpgradePopup::RegisterTemplate()
{
    Layout::Register(PopupEnums::PopupPath(Type::EquipmentUpgradePopup),
        [](Engine::GameObject& root) { root.AddComponent<EquipmentUpgradePopup>(); });
}

EquipmentUpgradePopup* EquipmentUpgradePopup::Show(
    bool isWeapon, std::shared_ptr<Model::HeroStatHolder> target, Callback upgradeCallback)
{
    // Both lookups go through a null target to null, so the one test below covers a missing
    // target, tuner or level as well as an item at its last grade.
    const QMModel::SecValueIntLevelTuner* tuner = target != nullptr ? target->EquipmentLevelTuner() : nullptr;
    const QMModel::SecValueInt32* level
        = target == nullptr ? nullptr : (isWeapon ? target->EquipmentWeaponLevel() : target->EquipmentArmorLevel());
    if (tuner == nullptr || level == nullptr || !tuner->HasMoreLevel(level->Value())) {
        return nullptr;
    }
    auto* popup = HeroPopupKit::Create<EquipmentUpgradePopup>(Type::EquipmentUpgradePopup);
    if (popup != nullptr) {
        // The target arrives only after the popup is made, so InitializePopup must not read it,
        // and updateInfo has to bear a null one.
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
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    Bind<QMViewController::QMButton>(*this, "Body/UpgradeButton").AddOnClick([this] { Upgrade(); });
    Price = &Bind<UI::Label>(*this, "Body/UpgradeButton/Caption");
    LeftGrade = &Bind<UI::Label>(*this, "Body/LeftGrade");
    LeftLevel = &Bind<UI::Label>(*this, "Body/LeftLevel");
    LeftEffect = &Bind<UI::Label>(*this, "Body/LeftEffect");
    RightGrade = &Bind<UI::Label>(*this, "Body/RightGrade");
    RightLevel = &Bind<UI::Label>(*this, "Body/RightLevel");
    RightEffect = &Bind<UI::Label>(*this, "Body/RightEffect");
    LeftImage = &Bind<UI::Sprite>(*this, "Body/LeftImage");
    RightImage = &Bind<UI::Sprite>(*this, "Body/RightImage");
    // The badges are kept as whole objects rather than sprites, because updateInfo only shows and
    // hides them.
    LeftGradeBadge = &Bind<UI::Sprite>(*this, "Body/LeftGradeBadge").Owner();
    RightGradeBadge = &Bind<UI::Sprite>(*this, "Body/RightGradeBadge").Owner();
}

// The current grade, read afresh from the holder. It needs a target, so callers test m_target
// first.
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
    // With grade 3 the left side reads +3 and the right side +4. Grade 0 has no label or badge on
    // the left, yet +1 still appears on the right.
    SetText(LeftGrade, Format("+{0}", {g}));
    SetShown(LeftGrade, g > 0);
    SetShown(LeftGradeBadge, g > 0);
    SetText(LeftEffect, texts.Get("EquipEffectPerLevel", tuner.GetEffect(g)));
    const bool more = tuner.HasMoreLevel(g);
    if (more) {
        SetText(RightGrade, Format("+{0}", {g + 1}));
        SetText(RightEffect, texts.Get("EquipEffectPerLevel", tuner.GetEffect(g + 1)));
    } else {
        // At the last grade the right side repeats the left, so the left labels must be written
        // before this point.
        SetText(RightGrade, LeftGrade->Text());
        SetText(RightEffect, LeftEffect->Text());
    }
    SetShown(RightGrade, more || g > 0);
    SetShown(RightGradeBadge, more || g > 0);
    const std::string image = m_bIsWeapon ? "ui_heroupgrade_weapon" : "ui_heroupgrade_armor";
    LeftImage->SetSpriteName(image);
    RightImage->SetSpriteName(image);
    // The stored stat level counts from 0 and is shown from 1: a stored 4 reads Lv 5. It is the
    // hero's level, not the item's grade, so an equipment upgrade leaves it alike on both sides.
    const std::int32_t level = (m_bIsWeapon ? m_target->AttLevel() : m_target->HPLevel()) + 1;
    SetText(LeftLevel, Format("Lv {0}", {level}));
    SetText(RightLevel, Format("Lv {0}", {level}));
    // GetPrice is asked only while a further grade exists; at the cap the caption says MAX
    // instead.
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
    // Too few soul stones end the press before any question is asked.
    if (Model::CommonStatus::Instance().SoulStone.Value() < price) {
        return;
    }
    // Set before the question is shown, so an answer that comes at once can still clear it.
    m_bAsking = true;
    // The question may outlive this popup, so its callbacks hold a weak reference and do nothing
    // once the popup is gone. The price is captured by value, which makes the amount charged the
    // amount the player was shown.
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
    // Without a question neither callback will come to clear the flag, and the button would stay
    // dead.
    if (question == nullptr) {
        m_bAsking = false;
    }
}

void EquipmentUpgradePopup::buy(std::int64_t price)
{
    // Cleared ahead of the balance test, so that a purchase refused there can be tried again.
    m_bAsking = false;
    // Soul stones spent while the question stood cannot pay the price any more.
    if (Model::CommonStatus::Instance().SoulStone.Value() < price) {
        return;
    }
    (m_bIsWeapon ? m_target->EquipmentWeaponLevel() : m_target->EquipmentArmorLevel())->Add(1);
    Model::CommonStatus::Instance().SoulStone.Sub(price);
    // Redrawn after both changes, so the labels show the new grade and the next price. The
    // callback comes last and finds the level and balance already updated.
    updateInfo();
    if (m_callback) {
        m_callback();
    }
}

} // namespace View
