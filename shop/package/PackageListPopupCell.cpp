/*
 * Draws one row of the package list and starts its purchase. The cell's data answers whether the
 * package can be bought or already is, and the cell remembers the answers it drew last. UpdateData
 * draws the whole row for its current item, after which LateUpdate keeps only the purchase state
 * up to date.
 */
#include "shop/package/PackageListPopupCell.h"

#include <string>

#include "data/PackageStatus.h"
#include "data/text/LanguageFreeText.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shop/PackageViewRules.h"
#include "shop/StoreCheckout.h"
#include "shop/package/PackageViewBase.h"

namespace View {

bool PackageListPopupCellData::CanPurchase() const
{
    return Model::PackageViewRules::CanPurchaseUnique(m_desc);
}

bool PackageListPopupCellData::IsPurchased() const
{
    return Model::PackageStatus::Instance().IsSet(m_item);
}

std::string PackageListPopupCellData::NeededStores() const
{
    return Model::PackageViewRules::NeededStores(m_desc);
}

void PackageListPopupCell::RegisterTemplate()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<PackageListPopupCell>(); });
}

void PackageListPopupCell::Awake()
{
    using UI::Layout::Bind;
    PackageName = &Bind<UI::Label>(*this, "Row/PackageName");
    Price = &Bind<UI::Label>(*this, "Row/PurchaseButton/Caption");
    NeedStoreLabel = &Bind<UI::Label>(*this, "Row/NeedStoreLabel");
    for (std::size_t j = 0; j < ItemNames.size(); ++j) {
        const std::string n = std::to_string(j);
        ItemNames[j] = &Bind<UI::Label>(*this, "Row/ItemName" + n);
        m_itemImages[j] = &Bind<UI::Sprite>(*this, "Row/ItemImage" + n);
        ImmedIcons[j] = &Bind<UI::Sprite>(*this, "Row/ImmedIcon" + n).Owner();
    }
    PurchaseButton = &Bind<UI::Sprite>(*this, "Row/PurchaseButton").Owner();
    PurchasedLabel = &Bind<UI::Label>(*this, "Row/PurchasedLabel").Owner();
    BlindPanel = &Bind<UI::Sprite>(*this, "Row/BlindPanel").Owner();
    Bind<QMViewController::QMButton>(*this, "Row/PurchaseButton").AddOnClick([this] { Purchase(); });
}

const PackageListPopupCellData* PackageListPopupCell::data() const
{
    // Null when the cell has no data or data of another type, so callers check the result before
    // they use it.
    return dynamic_cast<const PackageListPopupCellData*>(Data());
}

void PackageListPopupCell::UpdateData()
{
    const PackageListPopupCellData* cell = data();
    if (cell == nullptr) {
        return;
    }
    // Drawn afresh whatever was drawn for the item the cell showed before.
    m_canPurchase = !cell->CanPurchase();
    // The flag now holds the opposite of the current answer, which gets past the early return in
    // drawState. For a package that can be bought it holds false, drawState reads true, and the
    // row is drawn.
    drawState();
    PackageName->SetText(cell->m_desc.Name());
    // Each reward slot has a name, a picture and an icon under the same index, so the description
    // needs at least as many rewards as there are names.
    for (std::size_t j = 0; j < ItemNames.size(); ++j) {
        ImmedIcons[j]->SetActive(false);
        ItemNames[j]->SetText(cell->m_desc.Rewards[j].Desc());
        m_itemImages[j]->SetSpriteName(Model::PackageModel::RewardImageName(cell->m_desc.Rewards[j].Type));
        PackageViewBase::FitByHeight(*m_itemImages[j], RewardImageHeight);
    }
}

void PackageListPopupCell::drawState()
{
    // Used without a null check: both callers make sure that there is data first.
    const PackageListPopupCellData* cell = data();
    const bool canPurchase = cell->CanPurchase();
    // LateUpdate comes here every frame for a row not drawn as bought, so the work stops unless
    // the answer has changed. A purchase that leaves this answer the same shows only after
    // UpdateData, which forces the draw.
    if (canPurchase == m_canPurchase) {
        return;
    }
    m_bIsPurchased = cell->IsPurchased();
    PurchaseButton->SetActive(!m_bIsPurchased);
    PurchasedLabel->SetActive(m_bIsPurchased);
    // When the package can be bought, the panel covers the row only if it is already bought.
    // Otherwise the panel covers it in either case, the button's caption says so, and the label
    // names the stores still needed.
    if (canPurchase) {
        Price->SetText(cell->m_desc.Price);
        BlindPanel->SetActive(m_bIsPurchased);
        NeedStoreLabel->Owner().SetActive(false);
    } else {
        Price->SetText(Model::LanguageFreeText("PackageCanNotBuy").Get());
        BlindPanel->SetActive(true);
        NeedStoreLabel->Owner().SetActive(true);
        NeedStoreLabel->SetText(Model::LanguageFreeText("PackageNeedStore").Get({cell->NeededStores()}));
    }
    m_canPurchase = canPurchase;
}

void PackageListPopupCell::LateUpdate()
{
    // A store built meanwhile unlocks the row.
    if (data() != nullptr && !m_bIsPurchased) {
        drawState();
    }
}

void PackageListPopupCell::Purchase()
{
    const PackageListPopupCellData* cell = data();
    // Asked again at the click and not taken from the flag, which holds the state as last drawn.
    // The row itself is left alone here; the list's UpdateAll redraws it after a grant.
    if (cell != nullptr && cell->CanPurchase()) {
        Model::StoreCheckout::Buy(Model::PackageModel::GetIAProductId(cell->m_item));
    }
}

} // namespace View
