/*
 * Draws one research item and runs its upgrade. The grid hands the cell its data through
 * UpdateData, which repaints from the research model; the cell itself stores no level or price. A
 * touch starts a routine that blocks input, plays the waiting effect and sounds, and asks the
 * model for the result after RollSeconds. It then plays the success or failure effect, has the
 * popup refresh its coins and cells, and lifts the block.
 */
#include "heroes/popup/CoinResearchPopupCell.h"

#include <string>

#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/link/IHeroPopupEffectsLink.h"
#include "heroes/popup/CoinResearchPopup.h"
#include "heroes/popup/HeroPopupKit.h"

namespace View {
namespace {

using HeroPopupKit::Format;

Model::CoinResearchModel& model()
{
    return Model::CoinResearchModel::Instance();
}

} // namespace

void CoinResearchPopupCell::RegisterTemplate(const std::string& path)
{
    Layout::Register(path, [](Engine::GameObject& root) {
        root.AddComponent<QMViewController::UIReuseDragScrollView>();
        root.AddComponent<CoinResearchPopupCell>();
    });
}

void CoinResearchPopupCell::Awake()
{
    using UI::Layout::Bind;
    Icon = &Bind<UI::Sprite>(*this, "Row/Icon");
    Name = &Bind<UI::Label>(*this, "Row/Name");
    Level = &Bind<UI::Label>(*this, "Row/Level");
    Desc = &Bind<UI::Label>(*this, "Row/Desc");
    Probability = &Bind<UI::Label>(*this, "Row/Probability");
    ButtonStuffsHolder = &UI::Layout::BindObject(*this, "Row/ButtonStuffsHolder");
    Coin = &Bind<UI::Label>(*this, "Row/ButtonStuffsHolder/Coin");
    Gold = &Bind<UI::Label>(*this, "Row/ButtonStuffsHolder/Gold");
    UpgradeButton = &Bind<QMViewController::QMButton>(*this, "Row/ButtonStuffsHolder/UpgradeButton");
    UpgradeButton->AddOnClick([this] { Upgrade(); });
    // The object is kept rather than the label, because the cell shows and hides it but does not
    // change its text.
    MaxLabel = &Bind<UI::Label>(*this, "Row/MaxLabel").Owner();
}

void CoinResearchPopupCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    // Data of another type becomes null here, and the repaint below then returns with the old
    // texts still in place.
    m_data = std::dynamic_pointer_cast<CoinResearchPopupCellData>(data);
    UpdateData();
}

void CoinResearchPopupCell::UpdateData()
{
    if (m_data == nullptr) {
        return;
    }
    const Model::CoinResearch item = m_data->m_type;
    const bool more = model().HasMoreLevel(item);
    // Only the button is hidden at the top level; the coin and gold labels stay visible, which is
    // why they are given a dash further down.
    HeroPopupKit::SetShown(&UpgradeButton->Owner(), more);
    HeroPopupKit::SetShown(MaxLabel, !more);
    UpgradeButton->SetEnable(more && model().CanUpgrade(item));
    // The enum's number is part of the sprite name: the item with value 3 uses "ui_coinlab_3", so
    // renumbering the enum changes the icons.
    Icon->SetSpriteName("ui_coinlab_" + std::to_string(static_cast<int>(item)));
    if (more) {
        HeroPopupKit::SetText(Coin, Format("{0:#,##0}", {model().NeedCoin(item)}));
        HeroPopupKit::SetText(Gold, Format("{0:#,##0}", {model().NeedGold(item)}));
        HeroPopupKit::SetText(Probability, Format("{0}%", {model().UpgradeProbability(item)}));
    } else {
        HeroPopupKit::SetText(Coin, "-");
        HeroPopupKit::SetText(Gold, "-");
        HeroPopupKit::SetText(Probability, "-");
    }
    HeroPopupKit::SetText(Name, model().Name(item));
    HeroPopupKit::SetText(Level, Format("Lv. {0}", {model().Level(item)}));
    HeroPopupKit::SetText(Desc, model().Ability(item));
}

void CoinResearchPopupCell::FixedUpdate()
{
    // Catches coins or gold earned while the popup is open. It works one way, enabling the button;
    // disabling is left to UpdateData.
    if (m_data != nullptr && !UpgradeButton->IsButtonEnabled() && model().CanUpgrade(m_data->m_type)) {
        UpgradeButton->SetEnable(true);
    }
}

void CoinResearchPopupCell::Upgrade()
{
    // Asked again at the touch, since the button may still be enabled from an earlier repaint
    // although the means have been spent.
    if (m_data != nullptr && model().CanUpgrade(m_data->m_type)) {
        StartRoutine(upgrade(m_data->m_type));
    }
}

Engine::Routine CoinResearchPopupCell::sound()
{
    HeroPopupKit::PlaySound(SoundType::RuneUpgrade, 1);
    co_await Engine::WaitForSecondsRealtime(0.4f);
    HeroPopupKit::PlaySound(SoundType::RuneUpgrade, 1);
}

// The item is passed by value, so the upgrade stays with the touched item even if the grid gives
// this cell other data during the wait.
Engine::Routine CoinResearchPopupCell::upgrade(Model::CoinResearch item)
{
    CoinResearchPopup::TouchBlock(true);
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectRuneUpgradeFake, &Probability->Owner());
    // Started without being awaited, so it runs beside the wait: the sounds come at 0 and 0.4
    // seconds, the result at 1.0.
    StartRoutine(sound());
    co_await Engine::WaitForSecondsRealtime(RollSeconds);
    // The model is changed only after the wait, so the level on show does not give the result away
    // early.
    if (model().TryUpgrade(item)) {
        UpdateData();
        HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectCoinResearchSuccess, &Probability->Owner());
    } else {
        HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectCoinResearchFail, &Probability->Owner());
        HeroPopupKit::PlaySound(SoundType::CoinResearchFail, 1);
    }
    // The popup may have closed during the wait, so the pointer is tested. After a failure this
    // call is also what repaints the cell.
    if (CoinResearchPopup* popup = CoinResearchPopup::Instance()) {
        popup->UpdateCoin();
    }
    CoinResearchPopup::TouchBlock(false);
}

} // namespace View
