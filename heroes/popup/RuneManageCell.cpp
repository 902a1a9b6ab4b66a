#include "heroes/popup/RuneManageCell.h"

#include <string>

#include "data/CommonStatus.h"
#include "data/StoreStatus.h"
#include "data/tables/RuneDataFile.h"
#include "data/tables/ValorkeepDataRow.h"
#include "data/text/TextManager.h"
#include "data/view/Translator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/HeroModel.h"
#include "heroes/RuneModel.h"
#include "heroes/link/IHeroPopupEffectsLink.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/RuneManageCellData.h"
#include "heroes/popup/RuneManagePopup.h"
#include "heroes/popup/StoreGradeColour.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Model::Rune;

constexpr int Width = 1180;
constexpr int Height = 100;
constexpr float FirstRune = -262;
constexpr float RuneStep = 92;
constexpr float PriceX = 340;
constexpr UI::Colour MaxColour{1, 0, 0, 1};

} // namespace

std::string RuneManageCell::EffectText(Rune rune, std::int32_t value)
{
    switch (rune) {
    case Rune::MoveSpeed:
        return Format("+ {0}", {value * 10});
    case Rune::CriticalRate:
        return Format("+ {0:0.0}%", {value / 1000.0});
    case Rune::AttackSpeed:
        return Format("+ {0}", {static_cast<std::int32_t>(value / 1000.0 * 100)});
    default:
        return Format("+ {0}%", {value});
    }
}

void RuneManageCell::Build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    auto& area = root.AddComponent<UI::Widget>();
    area.SetDimensions(Width, Height + 4);
    area.SetPivot({0.5f, 1.0f});
    root.AddComponent<QMViewController::UIReuseDragScrollView>();
    auto& cell = root.AddComponent<RuneManageCell>();
    Engine::GameObject& row = PopupPrefabs::Child(root, "Row");
    row.GetTransform().SetLocalPosition({0, -(Height + 4) / 2.0f, 0});
    AddSprite(row, "Background", RowSprite, 0, 0, Width, Height, 2);
    cell.Portrait = &AddSprite(row, "Portrait", HeroPopupKit::Portrait(0), -540, 0, 80, 80, 4);
    AddSprite(cell.Portrait->Owner(), "Ring", TierRing(0), 0, 0, 88, 88, 5);
    cell.Name = &AddText(row, "Name", 26, Ink, -415, 18, 170);
    cell.TotalLevel = &AddText(row, "TotalLevel", 22, Muted, -415, -20, 170);
    for (int i = 0; i < RuneCount; ++i) {
        const float x = FirstRune + RuneStep * i;
        const std::string n = std::to_string(i);
        AddSprite(row, "Rune" + n, "ui_rune_" + n, x, 24, 40, 40, 4);
        UI::Label& effect = AddText(row, "Effect" + n, 20, Ink, x, -10, 90);
        cell.Effects[static_cast<std::size_t>(i)] = &effect;
        cell.EffectTargets[static_cast<std::size_t>(i)] = &effect.Owner();
        UI::Label& level = AddText(row, "Level" + n, 18, MaxColour, x, -36, 90);
        level.SetText("Max");
        cell.Levels[static_cast<std::size_t>(i)] = &level;
    }
    AddSprite(row, "RuneIcon", RuneStoneIcon, PriceX, 20, 30, 30, 4);
    cell.NeedRune = &AddText(row, "NeedRune", 22, Ink, PriceX + 70, 20, 110, UI::Label::Alignment::Left);
    AddSprite(row, "GoldIcon", GoldIcon, PriceX, -20, 30, 30, 4);
    cell.NeedGold = &AddText(row, "NeedGold", 22, Ink, PriceX + 70, -20, 110, UI::Label::Alignment::Left);
    cell.UpgradeButton = &AddButton(row, "UpgradeButton", "ui_deco_2", 515, 0, 150, 64, [&cell] { cell.Upgrade(); });
    UI::Label& caption = CaptionOf(*cell.UpgradeButton);
    caption.SetFontSize(20);
    caption.Owner().AddComponent<View::Translator>().TextKey = "RoadUpgrade2";
}

void RuneManageCell::Start()
{
    if (Engine::Transform* parent = GetTransform().Parent()) {
        Grid = parent->Owner().GetComponent<QMViewController::UIReuseGrid>();
        if (Engine::Transform* list = parent->Parent()) {
            m_scrollPanel = list->Owner().GetComponent<UI::Panel>();
        }
    }
    m_widget = Owner().GetComponent<UI::Widget>();
}

QMViewController::IReuseCellData* RuneManageCell::Data() const
{
    return m_data.get();
}

void RuneManageCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    m_data = std::dynamic_pointer_cast<RuneManageCellData>(data);
    UpdateData();
}

void RuneManageCell::UpdateData()
{
    if (m_data == nullptr) {
        return;
    }
    const std::int32_t type = m_data->StoreType();
    HeroPopupKit::SetText(Name, Model::HeroModel::Instance().getDefaultData(type).StoreName());
    Name->SetColour(StoreGradeColour(m_data->HeroGrade()));
    Portrait->SetSpriteName(HeroPopupKit::Portrait(type));
    HeroPopupKit::SetText(TotalLevel, Format("Lv. {0}", {m_data->Status().GetTotalRuneLevel()}));
    for (int i = 0; i < RuneCount; ++i) {
        updateRune(static_cast<Rune>(i));
    }
    updateButton();
}

void RuneManageCell::updateRune(Rune rune)
{
    const auto i = static_cast<std::size_t>(rune);
    HeroPopupKit::SetText(Effects[i], EffectText(rune, m_data->GetEffect(rune)));
    HeroPopupKit::SetShown(Levels[i], !m_data->ExistNextLevel(rune));
}

void RuneManageCell::updateButton()
{
    const std::int32_t type = m_data->StoreType();
    lastGold = Model::CommonStatus::Instance().Gold.Value();
    const bool can = Model::RuneModel::Instance().CanUpgradeRune(type);
    UpgradeButton->SetEnable(can);
    UpgradeButton->Owner().GetComponent<UI::Sprite>()->SetSpriteName(can ? "ui_deco_2" : "ui_admin_2");
    const Model::RuneData* row
        = Model::RuneModel::Instance().GetRuneData(m_data->Status().GetTotalRuneLevel(), m_data->HeroGrade());
    if (row == nullptr) {
        HeroPopupKit::SetText(NeedRune, "Max  ");
        HeroPopupKit::SetText(NeedGold, "");
    } else {
        HeroPopupKit::SetText(NeedRune, Format("{0:#,###}   ", {row->NeedRunes.Value()}));
        HeroPopupKit::SetText(NeedGold, Format("{0:#,###}   ", {row->NeedGold.Value()}));
    }
}

void RuneManageCell::Upgrade()
{
    if (m_data == nullptr) {
        return;
    }
    const Rune rune = Model::RuneModel::Instance().tryUpgradeRune(m_data->StoreType());
    if (rune == Rune::NumberOfRunes) {
        return;
    }
    RuneManagePopup::TouchBlock(true);
    StartRoutine(sound());
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, &UpgradeButton->Owner());
    for (int i = 0; i < RuneCount; ++i) {
        HeroPopupKit::PlayEffect(static_cast<Rune>(i) == rune ? IHeroPopupEffectsLink::EffectRuneUpgrade
                                                              : IHeroPopupEffectsLink::EffectRuneUpgradeFake,
            EffectTargets[static_cast<std::size_t>(i)]);
    }
    StartRoutine(reveal(rune));
    updateButton();
    HeroPopupKit::SetText(TotalLevel, Format("Lv. {0}", {m_data->Status().GetTotalRuneLevel()}));
    if (RuneManagePopup* popup = RuneManagePopup::Instance()) {
        popup->UpdateRemainRune();
    }
}

Engine::Routine RuneManageCell::sound()
{
    HeroPopupKit::PlaySound(SoundType::RuneUpgrade, 1);
    co_await Engine::WaitForSecondsRealtime(0.4f);
    HeroPopupKit::PlaySound(SoundType::RuneUpgrade, 1);
}

Engine::Routine RuneManageCell::reveal(Rune rune)
{
    co_await Engine::WaitForSecondsRealtime(RevealSeconds);
    if (m_data != nullptr) {
        updateRune(rune);
    }
    RuneManagePopup::TouchBlock(false);
    HeroPopupKit::PlaySound(SoundType::Upgrade, 1);
}

void RuneManageCell::LateUpdate()
{
    if (m_scrollPanel != nullptr && m_widget != nullptr) {
        const int width = static_cast<int>(m_scrollPanel->ClipSize().x);
        if (width != m_widget->Width()) {
            m_widget->SetWidth(width);
            if (Grid != nullptr) {
                Grid->m_cellWidth = width;
            }
        }
    }
    if (m_data != nullptr && Model::CommonStatus::Instance().Gold.Value() != lastGold) {
        updateButton();
    }
}

} // namespace View
