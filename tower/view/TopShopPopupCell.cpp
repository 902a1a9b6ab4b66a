/*
 * Shows one row of the key shop and handles its buy button. The texts and the picture come from
 * the row's cell data, which also carries out the purchase; a successful one then refreshes this
 * row, the key counter, the gem count and the enter button.
 */
#include "tower/view/TopShopPopupCell.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "tower/view/BattleTowerEntranceViewController.h"
#include "tower/view/TopShopPopup.h"
#include "tower/view/TopShopPopupCellData.h"

namespace View {

void TopShopPopupCell::RegisterTemplate()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<TopShopPopupCell>(); });
}

void TopShopPopupCell::Awake()
{
    using UI::Layout::Bind;
    ItemName = &Bind<UI::Label>(*this, "Row/ItemName");
    ItemQuantity = &Bind<UI::Label>(*this, "Row/ItemQuantity");
    ItemPrice = &Bind<UI::Label>(*this, "Row/BuyButton/Caption");
    ItemImage = &Bind<UI::Sprite>(*this, "Row/ItemImage");
    InventoryIncrease = &UI::Layout::BindObject(*this, "Row/InventoryIncrease");
    Bind<QMViewController::QMButton>(*this, "Row/BuyButton").AddOnClick([this] { Purchase(); });
}

const TopShopPopupCellData* TopShopPopupCell::data() const
{
    // Gives null both when no data is set and when the data is of another type, so one check
    // covers both.
    return dynamic_cast<const TopShopPopupCellData*>(Data());
}

void TopShopPopupCell::UpdateData()
{
    const TopShopPopupCellData* row = data();
    if (row == nullptr) {
        return;
    }
    ItemName->SetText(row->Name());
    ItemQuantity->SetText(row->Quantity());
    ItemPrice->SetText(row->PriceText());
    ItemImage->SetSpriteName(row->SpriteName());
    // Comes after the new sprite name, because the size is taken from the current sprite.
    ItemImage->MakePixelPerfect();
    InventoryIncrease->SetActive(false);
}

void TopShopPopupCell::Purchase()
{
    const TopShopPopupCellData* row = data();
    if (row == nullptr || !row->Purchase()) {
        return;
    }
    UpdateData();
    BattleTowerEntranceViewController::UpdateTowerKeyLabel();
    // The shop clears its instance as soon as it starts closing, so there may be none left to
    // refresh.
    if (TopShopPopup* shop = TopShopPopup::Instance()) {
        shop->UpdateRemainGems();
    }
    BattleTowerEntranceViewController::CheckCanEnter();
}

} // namespace View
