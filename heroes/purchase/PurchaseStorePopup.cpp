/*
 * Builds the purchase list from the town's land, store and S-class state, and carries out the
 * purchases chosen from it. InitializePopup binds the grid and close button, then StartPopup fills
 * the list and publishes the instance. A purchase that goes through rebuilds the list from the new
 * state. An S-class purchase also raises a flag that LateUpdatePopup works off, scrolling the town
 * a step per frame and closing the popup at the end.
 */
#include "heroes/purchase/PurchaseStorePopup.h"

#include <cmath>
#include <memory>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "data/LandStatus.h"
#include "data/ZadaradeveStatus.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "heroes/HeroModel.h"
#include "heroes/purchase/PurchaseItemCellData.h"
#include "shell/ResolutionHelper.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/panel/HeroHappinessIndicator.h"
#include "town/panel/InGamePanel.h"
#include "town/panel/ResourcePanel.h"

namespace View {
namespace {

void warnIfShort(bool show)
{
    if (ResourcePanel* panel = ResourcePanel::Instance()) {
        panel->NotiNotEnoughIfNeeded(show);
    }
}

} // namespace

float PurchaseStorePopup::GrowthRate()
{
    return Model::HeroModel::GrowthRate(
        Model::DecorationModel::Instance().DecorationScore(), Model::LandStoreModel::Instance().BuildScore());
}

bool PurchaseStorePopup::CanBuySClassStore()
{
    return Model::CommonStatus::Instance().Gold.Value()
        >= Model::CommonHeader::Instance().SSClassStoreOpenPrice.Value();
}

void PurchaseStorePopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    auto& close = Bind<QMViewController::QMButton>(*this, "Body/CloseButton");
    close.AddOnClick([this] { ClosePopup(); });
    CloseButton = &close.Owner();
    Grid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollPanel/Grid");
}

void PurchaseStorePopup::StartPopup()
{
    ResetPurchaseItems();
    m_instance = this;
}

// ClosePopup may have cleared the instance already, or another popup may have taken it, so it is
// cleared here only while it still points at this one.
void PurchaseStorePopup::OnDestroy()
{
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void PurchaseStorePopup::ResetPurchaseItems()
{
    if (Grid == nullptr) {
        return;
    }
    // Buy rows find their class by their own row index in this shared list, so they must be added
    // first: with other rows ahead of them, the index would pick another class or make at() throw.
    const auto remaining
        = std::make_shared<const std::vector<int>>(Model::LandStoreModel::Instance().RemainStoreTypes());
    Grid->ClearItem(false);
    for (std::size_t i = 0; i < remaining->size(); ++i) {
        Grid->AddItem(std::make_shared<PurchaseItemCellData>(remaining, 0), false);
    }
    const Model::LandStatus& lands = Model::LandStatus::Instance();
    for (int type = 0; type < Model::LandStoreModel::StoreClasses; ++type) {
        const Model::StoreStatus& store = Model::ZadaradeveStatus::Instance().getStatus(type);
        // Only a class that has a land and is still at grade 0 gets an upgrade row; the 1 passed
        // on is the grade it would be raised to.
        if (lands.FindStoreIndex(type) != -1 && store.GetGrade() == 0) {
            Grid->AddItem(std::make_shared<PurchaseItemCellData>(type, 1, store.GetLevel()), false);
        }
    }
    if (!Model::ZadaradeveStatus::Instance().SClassStoreOpend()) {
        Grid->AddItem(std::make_shared<PurchaseItemCellData>(1), false);
    }
    Grid->UpdateAllCellBound();
    Grid->Validate(true);
    warnIfShort(true);
}

// The item may belong to a row that ResetPurchaseItems replaces, so nothing reads it after the
// rebuild.
void PurchaseStorePopup::tryBuyStore(const PurchaseItemCellData& item)
{
    if (!Model::LandStoreModel::Instance().tryBuyStoreLand(item.StoreType())) {
        return;
    }
    warnIfShort(true);
    ResetPurchaseItems();
}

void PurchaseStorePopup::tryUpgradeStore(const PurchaseItemCellData& item)
{
    if (Model::LandStoreModel::Instance().tryUpgradeStore(item.StoreType())) {
        ResetPurchaseItems();
    }
}

void PurchaseStorePopup::tryBuySClassStore()
{
    // Asked while the player could pay; by the answer the gold may be gone or the store already open (a
    // second question answered yes), and neither may let the gold go below zero.
    Model::ZadaradeveStatus& stores = Model::ZadaradeveStatus::Instance();
    if (stores.SClassStoreOpend() || !CanBuySClassStore()) {
        return;
    }
    Model::CommonStatus::Instance().Gold.Sub(Model::CommonHeader::Instance().SSClassStoreOpenPrice.Value());
    if (InGamePanel* panel = InGamePanel::Instance()) {
        panel->OpenSClassStore();
    }
    stores.OpenSClassStore();
    // Saving comes after both the payment and the opening, so this save holds the two together.
    if (Model::DataManager* manager = Model::DataManager::Instance()) {
        manager->SaveData();
    }
    SSClassPurchased();
    ResetPurchaseItems();
}

// Only prepares the scroll. Without a panel or scroll view, ScrollView keeps its earlier value,
// and if that is null LateUpdatePopup closes the popup without scrolling.
void PurchaseStorePopup::SSClassPurchased()
{
    InGamePanel* panel = InGamePanel::Instance();
    if (panel != nullptr && panel->GameScrollView != nullptr) {
        ScrollView = &panel->GameScrollView->GetTransform();
    }
    m_bNeedScrollToSSClassStore = true;
}

void PurchaseStorePopup::LateUpdatePopup()
{
    if (!m_bNeedScrollToSSClassStore) {
        return;
    }
    if (ScrollView == nullptr) {
        m_bNeedScrollToSSClassStore = false;
        ClosePopup();
        return;
    }
    const float target
        = -(static_cast<float>(ResolutionHelper::VillageEntrySpace) + ResolutionHelper::SuperHeroHouseWidth / 2.0f);
    Engine::Vector3 position = ScrollView->LocalPosition();
    const float gap = target - position.x;
    // The stop distance is larger than the step, so a step cannot overshoot and swing back and
    // forth. A gap of 100 shrinks to 70, 40 and then 10, where the scroll ends.
    if (std::abs(gap) > SClassScrollNear) {
        position.x += gap > 0 ? SClassScrollStep : -SClassScrollStep;
        ScrollView->SetLocalPosition(position);
        return;
    }
    // The flag is cleared before closing, so later frames do not scroll or ask to close again.
    m_bNeedScrollToSSClassStore = false;
    ClosePopup();
}

// Does nothing during the tutorial or when the popup is already closing, which also holds for the
// close that ends the S-class scroll. Otherwise it withdraws the shortage notice before the base
// class closes the popup.
void PurchaseStorePopup::ClosePopup()
{
    if (m_bIsTutorial || IsClosing()) {
        return;
    }
    warnIfShort(false);
    PopupBase::ClosePopup();
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

} // namespace View
