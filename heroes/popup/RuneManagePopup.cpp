/*
 * Lists one row per land that is past construction and shows the runes that remain.
 * InitializePopup binds the widgets, then StartPopup puts the same shared rows into m_dataList and
 * Grid and publishes the sheet through m_instance, which the static TouchBlock works on. The town
 * banner is switched on at the start and off at the close, so those two calls belong together.
 */
#include "heroes/popup/RuneManagePopup.h"

#include "data/CommonStatus.h"
#include "data/Land.h"
#include "data/LandStatus.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/link/IHeroTutorialLink.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/RuneManageCell.h"
#include "heroes/popup/RuneManageCellData.h"
#include "town/link/ITownPromotionLink.h"
#include "town/link/ITownShopLink.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Type = PopupEnums::PopupType;

constexpr const char* CellPath = "Prefab/Popup/RuneManageCell";

} // namespace

void RuneManagePopup::RegisterTemplate()
{
    RuneManageCell::RegisterTemplate(CellPath);
    Layout::Register(PopupEnums::PopupPath(Type::RuneManagePopup),
        [](Engine::GameObject& root) { root.AddComponent<RuneManagePopup>(); });
}

RuneManagePopup* RuneManagePopup::Open()
{
    return HeroPopupKit::Create<RuneManagePopup>(Type::RuneManagePopup);
}

void RuneManagePopup::TouchBlock(bool block)
{
    if (m_instance != nullptr) {
        HeroPopupKit::SetShown(m_instance->m_touchBlock, block);
    }
}

void RuneManagePopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    Grid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollView/Grid");
    RemainRune = &Bind<UI::Label>(*this, "Body/RemainRune");
    m_touchBlock = &UI::Layout::BindObject(*this, "TouchBlock");
}

void RuneManagePopup::StartPopup()
{
    if (Model::CommonStatus::Instance().IsNeedAdditionalTutorial(RuneManagementTutorial)) {
        HeroTutorialLink->ShowAdditionalTutorial(RuneManagementTutorial);
    }
    Model::LandStatus& lands = Model::LandStatus::Instance();
    for (int i = 0; i < lands.Count(); ++i) {
        // States are compared by their order, so a land under construction, or in a state before
        // that, gets no row.
        if (lands.getLandState(i) > Model::Land::State::UnderContruction) {
            auto row = std::make_shared<RuneManageCellData>(lands.getStoreType(i));
            m_dataList.push_back(row);
            Grid->AddItem(row, true);
        }
    }
    Grid->UpdateAllCellData();
    m_instance = this;
    UpdateRemainRune();
    Model::TownPromotionLink->ShowBanner(true);
}

void RuneManagePopup::UpdateRemainRune()
{
    HeroPopupKit::SetText(RemainRune, Format(":{0,22:0}  ", {Model::CommonStatus::Instance().Rune.Value()}));
}

void RuneManagePopup::ClosePopup()
{
    // A second close during the first is ignored, so the banner is switched off once per closing.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    Model::TownPromotionLink->ShowBanner(false);
}

void RuneManagePopup::OnDestroy()
{
    // The pointer is cleared here and not in ClosePopup, so TouchBlock still reaches a sheet that
    // is closing. The comparison keeps an old sheet from wiping the pointer of a newer one.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

} // namespace View
