/*
 * Shows the coin total above a reusable grid of research cells and keeps a static pointer to the
 * open popup. Opening sets that pointer, writes the total and starts a routine that fills the grid
 * a frame later. The cells come back through the pointer: they raise the touch catcher during an
 * upgrade, then call UpdateCoin, which refreshes the total and the cells together. Closing or
 * destroying the popup clears the pointer, after which TouchBlock does nothing.
 */
#include "heroes/popup/CoinResearchPopup.h"

#include <memory>

#include "data/CommonStatus.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/popup/CoinResearchPopupCell.h"
#include "heroes/popup/HeroPopupKit.h"
#include "town/link/ITownPromotionLink.h"
#include "town/link/ITownShopLink.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Type = PopupEnums::PopupType;

constexpr const char* CellPath = "Prefab/Popup/CoinResearchPopupCell";

} // namespace

void CoinResearchPopup::RegisterTemplate()
{
    CoinResearchPopupCell::RegisterTemplate(CellPath);
    Layout::Register(PopupEnums::PopupPath(Type::CoinLaboratoryPopup),
        [](Engine::GameObject& root) { root.AddComponent<CoinResearchPopup>(); });
}

CoinResearchPopup* CoinResearchPopup::Open()
{
    return HeroPopupKit::Create<CoinResearchPopup>(Type::CoinLaboratoryPopup);
}

void CoinResearchPopup::TouchBlock(bool block)
{
    if (sInstance != nullptr) {
        HeroPopupKit::SetShown(sInstance->m_touchBlock, block);
    }
}

void CoinResearchPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    CurrentCoin = &Bind<UI::Label>(*this, "Body/CurrentCoin");
    Grid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollView/Grid");
    m_touchBlock = &UI::Layout::BindObject(*this, "TouchBlock");
}

void CoinResearchPopup::StartPopup()
{
    // Set before the grid is filled, so the cells can reach the popup from their first touch.
    sInstance = this;
    UpdateCoin();
    Model::TownPromotionLink->ShowBanner(true);
    StartRoutine(prepareScroll());
}

Engine::Routine CoinResearchPopup::prepareScroll()
{
    // The list is filled once the popup has been laid out.
    co_await Engine::NextFrame();
    // The index is cast straight to the enum, so the research values must run without gaps from 0
    // to NumberOfItems - 1.
    for (int i = 0; i < Model::CoinResearchModel::NumberOfItems; ++i) {
        Grid->AddItem(std::make_shared<CoinResearchPopupCellData>(static_cast<Model::CoinResearch>(i)), true);
    }
    Grid->UpdateAllCellData();
}

void CoinResearchPopup::UpdateCoin()
{
    HeroPopupKit::SetText(CurrentCoin, Format("{0:#,##0}", {Model::CommonStatus::Instance().Coin.Value()}));
    // The coins are shared by the research items, so a change in the total can alter which cells
    // may be upgraded.
    if (Grid != nullptr) {
        Grid->UpdateAllCellData();
    }
}

void CoinResearchPopup::ClosePopup()
{
    // A repeated close stops here; otherwise it would run the base close again and could clear the
    // pointer of a popup opened since.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    sInstance = nullptr;
    Model::TownPromotionLink->ShowBanner(false);
}

void CoinResearchPopup::OnDestroy()
{
    // Covers destruction without ClosePopup. The comparison matters when a second popup has
    // started before this one is destroyed: the pointer then belongs to the newer one and must
    // stay.
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

} // namespace View
