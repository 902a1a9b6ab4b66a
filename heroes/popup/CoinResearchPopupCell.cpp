#include "heroes/popup/CoinResearchPopupCell.h"

#include <string>

#include "data/view/Translator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/link/IHeroPopupEffectsLink.h"
#include "heroes/popup/CoinResearchPopup.h"
#include "heroes/popup/HeroPopupKit.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

using HeroPopupKit::Format;

constexpr int Width = 1180;
constexpr int Height = 100;

Model::CoinResearchModel& model()
{
    return Model::CoinResearchModel::Instance();
}

} // namespace

void CoinResearchPopupCell::Build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    auto& area = root.AddComponent<UI::Widget>();
    area.SetDimensions(Width, Height + 2);
    area.SetPivot({0.5f, 1.0f});
    root.AddComponent<QMViewController::UIReuseDragScrollView>();
    auto& cell = root.AddComponent<CoinResearchPopupCell>();
    Engine::GameObject& row = PopupPrefabs::Child(root, "Row");
    row.GetTransform().SetLocalPosition({0, -(Height + 2) / 2.0f, 0});
    AddSprite(row, "Background", RowSprite, 0, 0, Width, Height, 2);
    cell.Icon = &AddSprite(row, "Icon", "ui_coinlab_0", -540, 0, 72, 72, 4);
    cell.Name = &AddText(row, "Name", 26, Ink, -380, 18, 230);
    cell.Level = &AddText(row, "Level", 22, Muted, -380, -20, 230);
    cell.Desc = &AddText(row, "Desc", 21, Ink, -20, 0, 440, UI::Label::Alignment::Center, true);
    cell.Probability = &AddText(row, "Probability", 30, Ink, 250, 0, 110);
    Engine::GameObject& holder = PopupPrefabs::Child(row, "ButtonStuffsHolder");
    cell.ButtonStuffsHolder = &holder;
    AddSprite(holder, "CoinIcon", CoinIcon, 330, 20, 30, 30, 4);
    cell.Coin = &AddText(holder, "Coin", 22, Ink, 405, 20, 120, UI::Label::Alignment::Left);
    AddSprite(holder, "GoldIcon", GoldIcon, 330, -20, 30, 30, 4);
    cell.Gold = &AddText(holder, "Gold", 22, Ink, 405, -20, 120, UI::Label::Alignment::Left);
    cell.UpgradeButton = &AddButton(holder, "UpgradeButton", "ui_deco_2", 515, 0, 150, 60, [&cell] { cell.Upgrade(); });
    UI::Label& caption = CaptionOf(*cell.UpgradeButton);
    caption.SetFontSize(20);
    caption.Owner().AddComponent<View::Translator>().TextKey = "RoadUpgrade2";
    cell.MaxLabel = &AddText(row, "MaxLabel", 34, {1, 0, 0, 1}, 470, 0, 200).Owner();
    cell.MaxLabel->GetComponent<UI::Label>()->SetText("MAX");
    cell.MaxLabel->SetActive(false);
}

void CoinResearchPopupCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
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
    HeroPopupKit::SetShown(&UpgradeButton->Owner(), more);
    HeroPopupKit::SetShown(MaxLabel, !more);
    UpgradeButton->SetEnable(more && model().CanUpgrade(item));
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
    if (m_data != nullptr && !UpgradeButton->IsButtonEnabled() && model().CanUpgrade(m_data->m_type)) {
        UpgradeButton->SetEnable(true);
    }
}

void CoinResearchPopupCell::Upgrade()
{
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

Engine::Routine CoinResearchPopupCell::upgrade(Model::CoinResearch item)
{
    CoinResearchPopup::TouchBlock(true);
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectRuneUpgradeFake, &Probability->Owner());
    StartRoutine(sound());
    co_await Engine::WaitForSecondsRealtime(RollSeconds);
    if (model().TryUpgrade(item)) {
        UpdateData();
        HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectCoinResearchSuccess, &Probability->Owner());
    } else {
        HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectCoinResearchFail, &Probability->Owner());
        HeroPopupKit::PlaySound(SoundType::CoinResearchFail, 1);
    }
    if (CoinResearchPopup* popup = CoinResearchPopup::Instance()) {
        popup->UpdateCoin();
    }
    CoinResearchPopup::TouchBlock(false);
}

} // namespace View
