/*
 * Draws one store's row of the rune sheet and runs its upgrade. UpdateData fills the row from
 * RuneManageCellData through updateRune and updateButton. Upgrade buys a level at once in the
 * model, but the upgraded rune's new bonus stays off the row until the reveal routine has waited,
 * with touches blocked meanwhile. LateUpdate keeps the grid's cell width equal to the list
 * window's, and refreshes the button when the gold has changed.
 */
#include "heroes/popup/RuneManageCell.h"

#include <string>

#include "data/CommonStatus.h"
#include "data/StoreStatus.h"
#include "data/tables/RuneDataFile.h"
#include "data/tables/ValorkeepDataRow.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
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

namespace View {
namespace {

using HeroPopupKit::Format;
using Model::Rune;

} // namespace

// Turns a raw bonus into text, with a scale that depends on the rune. A MoveSpeed of 5 gives "+
// 50", a CriticalRate of 1500 gives "+ 1.5%", an AttackSpeed of 250 gives "+ 25", and 12 for
// another rune gives "+ 12%".
std::string RuneManageCell::EffectText(Rune rune, std::int32_t value)
{
    switch (rune) {
    case Rune::MoveSpeed:
        return Format("+ {0}", {value * 10});
    case Rune::CriticalRate:
        return Format("+ {0:0.0}%", {value / 1000.0});
    case Rune::AttackSpeed:
        // The cast drops the fraction: 255 becomes 25.5 and is shown as 25.
        return Format("+ {0}", {static_cast<std::int32_t>(value / 1000.0 * 100)});
    default:
        return Format("+ {0}%", {value});
    }
}

void RuneManageCell::RegisterTemplate(const std::string& path)
{
    Layout::Register(path, [](Engine::GameObject& root) {
        root.AddComponent<QMViewController::UIReuseDragScrollView>();
        root.AddComponent<RuneManageCell>();
    });
}

void RuneManageCell::Awake()
{
    using UI::Layout::Bind;
    Portrait = &Bind<UI::Sprite>(*this, "Row/Portrait");
    Name = &Bind<UI::Label>(*this, "Row/Name");
    TotalLevel = &Bind<UI::Label>(*this, "Row/TotalLevel");
    // The widget names end in the rune's number, so the layout must number them from 0 in the
    // order of the Rune values.
    for (std::size_t i = 0; i < RuneCount; ++i) {
        const std::string n = std::to_string(i);
        Effects[i] = &Bind<UI::Label>(*this, "Row/Effect" + n);
        EffectTargets[i] = &Effects[i]->Owner();
        Levels[i] = &Bind<UI::Label>(*this, "Row/Level" + n);
    }
    NeedRune = &Bind<UI::Label>(*this, "Row/NeedRune");
    NeedGold = &Bind<UI::Label>(*this, "Row/NeedGold");
    UpgradeButton = &Bind<QMViewController::QMButton>(*this, "Row/UpgradeButton");
    UpgradeButton->AddOnClick([this] { Upgrade(); });
}

// Expects the grid on the cell's parent and the clipping panel on the grid's parent. If either is
// absent its pointer stays null, and LateUpdate skips the step that needs it.
void RuneManageCell::Start()
{
    if (Engine::Transform* parent = GetTransform().Parent()) {
        Grid = parent->Owner().GetComponent<QMViewController::UIReuseGrid>();
        if (Engine::Transform* list = parent->Parent()) {
            m_scrollPanel = list->Owner().GetComponent<UI::Panel>();
        }
    }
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
    // Cleared or foreign data leaves nothing to draw. updateRune and updateButton use m_data
    // unchecked, so their callers make this check.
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
    // The level label appears only once the rune has no further level.
    HeroPopupKit::SetShown(Levels[i], !m_data->ExistNextLevel(rune));
}

void RuneManageCell::updateButton()
{
    const std::int32_t type = m_data->StoreType();
    // Remembered so that LateUpdate can tell when the gold has moved since this refresh.
    lastGold = Model::CommonStatus::Instance().Gold.Value();
    const bool can = Model::RuneModel::Instance().CanUpgradeRune(type);
    UpgradeButton->SetEnable(can);
    UpgradeButton->Owner().GetComponent<UI::Sprite>()->SetSpriteName(can ? "ui_deco_2" : "ui_admin_2");
    // The price depends on the store's total rune level and its hero grade, not on a single rune.
    // No row for that total means there is nothing more to buy.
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
    // NumberOfRunes is the answer when no rune was upgraded; the row then stays as it is and
    // touches stay open.
    if (rune == Rune::NumberOfRunes) {
        return;
    }
    // Held until reveal lets go, so no second upgrade can be pressed while this result is pending.
    RuneManagePopup::TouchBlock(true);
    StartRoutine(sound());
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, &UpgradeButton->Owner());
    // Every rune's label plays an effect, but only the upgraded one gets the real one; the other
    // six play the fake.
    for (int i = 0; i < RuneCount; ++i) {
        HeroPopupKit::PlayEffect(static_cast<Rune>(i) == rune ? IHeroPopupEffectsLink::EffectRuneUpgrade
                                                              : IHeroPopupEffectsLink::EffectRuneUpgradeFake,
            EffectTargets[static_cast<std::size_t>(i)]);
    }
    StartRoutine(reveal(rune));
    // The price, the button and the total level change at once; only the rune's own bonus waits
    // for reveal.
    updateButton();
    HeroPopupKit::SetText(TotalLevel, Format("Lv. {0}", {m_data->Status().GetTotalRuneLevel()}));
    if (RuneManagePopup* popup = RuneManagePopup::Instance()) {
        popup->UpdateRemainRune();
    }
}

Engine::Routine RuneManageCell::sound()
{
    // Played twice, 0.4 seconds apart; both fall before the reveal's own sound at one second.
    HeroPopupKit::PlaySound(SoundType::RuneUpgrade, 1);
    co_await Engine::WaitForSecondsRealtime(0.4f);
    HeroPopupKit::PlaySound(SoundType::RuneUpgrade, 1);
}

Engine::Routine RuneManageCell::reveal(Rune rune)
{
    co_await Engine::WaitForSecondsRealtime(RevealSeconds);
    // The row may have been cleared during the wait. The drawing is then skipped, but the touch
    // block below is still released.
    if (m_data != nullptr) {
        updateRune(rune);
    }
    RuneManagePopup::TouchBlock(false);
    HeroPopupKit::PlaySound(SoundType::Upgrade, 1);
}

void RuneManageCell::LateUpdate()
{
    if (m_scrollPanel != nullptr) {
        // The rows take the list window's width.
        const int width = static_cast<int>(m_scrollPanel->ClipSize().x);
        // Compared in whole units, so the grid is written only when the width really changes:
        // 640.2 to 640.7 does nothing.
        if (width != m_width) {
            m_width = width;
            if (Grid != nullptr) {
                Grid->m_cellWidth = width;
            }
        }
    }
    // Gold can change outside this row, for instance by an upgrade in another one, and that may
    // alter whether this upgrade can be paid for.
    if (m_data != nullptr && Model::CommonStatus::Instance().Gold.Value() != lastGold) {
        updateButton();
    }
}

} // namespace View
