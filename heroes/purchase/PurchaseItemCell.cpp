/*
 * Draws one row of the store purchase list and turns its taps into questions or an information
 * popup. Awake binds the widgets, and UpdateData fills them from the row's item, treating the S
 * class entry apart from ordinary stores. Between redraws FixedUpdate can enable a disabled button
 * once the store becomes affordable. A purchase isn't carried out here: after a yes, the open
 * PurchaseStorePopup does the buying or upgrading.
 */
#include "heroes/purchase/PurchaseItemCell.h"

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "heroes/HeroModel.h"
#include "heroes/purchase/HeroInfoPopup.h"
#include "heroes/purchase/PurchaseItemCellData.h"
#include "heroes/purchase/PurchaseStorePopup.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/YesOrNoPopup.h"
#include "town/LandStoreModel.h"
#include "town/panel/TutorialSteps.h"

namespace View {
namespace {

// The class's badge stands for its store until the town strip's store pictures can be shown here.
std::string storePicture(int type)
{
    // The number is padded to two digits: type 7 gives sign07 and type 12 gives sign12.
    return Platform::StringFormat::Format("sign{0:00}", {type});
}

} // namespace

PurchaseItemCellData* PurchaseItemCell::Item() const
{
    // The cast is unchecked, so the list must feed this cell with PurchaseItemCellData only. A row
    // without data gives null, which callers test.
    return static_cast<PurchaseItemCellData*>(Data());
}

bool PurchaseItemCell::canBuySClassStore()
{
    return PurchaseStorePopup::CanBuySClassStore();
}

// Digits are grouped, so 12500 reads 12,500. Prices from WidePrice upwards also get two leading
// spaces.
std::string PurchaseItemCell::PriceText(long long price)
{
    return Platform::StringFormat::Format(price >= WidePrice ? "  {0:#,###}" : "{0:#,###}", {price});
}

// An ordinary item needs m_data set first, which UpdateData does. The S class item has a fixed
// text and never touches that pointer.
std::string PurchaseItemCell::itemName(const PurchaseItemCellData& item) const
{
    return item.IsSClass() ? Model::TextManager::Instance().Get("StoreNameSCLass") : item.m_data->StoreName();
}

void PurchaseItemCell::Awake()
{
    using QMViewController::QMButton;
    using UI::Layout::Bind;
    // The row takes the list's drags.
    UI::Layout::BindObject(*this, "Row").AddComponent<QMViewController::UIReuseDragScrollView>();
    ItemImage = &Bind<UI::Sprite>(*this, "Row/ItemImage");
    SClassImage = &Bind<UI::Sprite>(*this, "Row/SClassImage").Owner();
    ItemGrade = &Bind<UI::Sprite>(*this, "Row/ItemGrade");
    PieceFull = &Bind<UI::Sprite>(*this, "Row/PieceFull");
    ItemTitle = &Bind<UI::Label>(*this, "Row/ItemTitle");
    ItemDesc = &Bind<UI::Label>(*this, "Row/ItemDesc");
    auto& info = Bind<QMButton>(*this, "Row/InfoButton");
    info.AddOnClick([this] { btnInformation(); });
    InfoButton = &info.Owner();
    // The same object is bound twice: as a button for clicks and enabling, and further down as a
    // sprite for its picture.
    m_purchaseButton = &Bind<QMButton>(*this, "Row/PurchaseButton");
    m_purchaseButton->AddOnClick([this] { btnPurchase(); });
    PurchaseButton = &Bind<UI::Sprite>(*this, "Row/PurchaseButton");
    PriceIcon = &Bind<UI::Sprite>(*this, "Row/PurchaseButton/PriceIcon");
    ItemPrice = &Bind<UI::Label>(*this, "Row/PurchaseButton/Caption");
    CanNotBuyNotify = &Bind<UI::Sprite>(*this, "Row/CanNotBuyNotify").Owner();
    CanNotBuyLabel = &Bind<UI::Label>(*this, "Row/CanNotBuyNotify/CanNotBuyLabel");
}

QMViewController::QMButton* PurchaseItemCell::purchaseButton()
{
    return m_purchaseButton;
}

// A cell may be drawn again with another item, so each optional part is switched on or off
// explicitly. Leaving one out would let the previous item's picture or badge remain.
void PurchaseItemCell::UpdateData()
{
    PurchaseItemCellData* item = Item();
    if (item == nullptr) {
        return;
    }
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    const int type = item->StoreType();
    if (!item->IsSClass()) {
        // The row is refreshed from the item's current grade and level before the name is read
        // from it. Description and price below use the level 0 row of that grade instead.
        item->m_data = &heroes.getDataLevel(type, item->Grade(), item->Level());
    }
    const std::string name = itemName(*item);
    ItemTitle->SetText(storeName.Get(name));
    ItemDesc->SetText(item->IsSClass() ? Model::TextManager::Instance().Get("StoreDescSClass")
                                       : heroes.getDataLevel(type, item->Grade(), 0).Attributes());
    const long long price = item->IsSClass() ? Model::CommonHeader::Instance().SSClassStoreOpenPrice.Value()
                                             : heroes.getDataLevel(type, item->Grade(), 0).BuildPrice.Value();
    ItemPrice->SetText(item->IsSClass() ? Platform::StringFormat::Format("  {0:#,###}", {price}) : PriceText(price));
    if (PriceIcon != nullptr) {
        PriceIcon->SetSpriteName(item->ItemPriceType() == 1 ? "ui_main_5" : "ui_main_4");
    }
    // A growth rate below 1 shows the notice and keeps the button disabled, however much money
    // there is.
    const bool grows = PurchaseStorePopup::GrowthRate() >= 1;
    CanNotBuyNotify->SetActive(!grows);
    CanNotBuyLabel->SetText(needMoreDecoScore.Get());

    ItemImage->Owner().SetActive(!item->IsSClass());
    InfoButton->SetActive(!item->IsSClass());
    SClassImage->SetActive(item->IsSClass());
    if (item->IsSClass()) {
        PieceFull->Owner().SetActive(false);
        ItemGrade->SetSpriteName(SClassGradeSprite);
    } else {
        ItemImage->SetSpriteName(storePicture(type));
        ItemGrade->SetSpriteName(heroes.HeroGradeImage(type, item->Grade()));
        CheckPieceFullIndicator(type);
    }
    setButton(grows && affordable(*item));
}

// An ordinary store already open is tested for an upgrade, an unopened one for a purchase. The S
// class entry has its own rule in the popup.
bool PurchaseItemCell::affordable(const PurchaseItemCellData& item) const
{
    if (item.IsSClass()) {
        return canBuySClassStore();
    }
    Model::LandStoreModel& stores = Model::LandStoreModel::Instance();
    return item.IsOpend() ? stores.CanUpgradeStore(item.StoreType()) : stores.canBuyStore(item.StoreType());
}

// Picture and click state change together, so a button that looks disabled also refuses taps.
void PurchaseItemCell::setButton(bool enabled)
{
    PurchaseButton->SetSpriteName(enabled ? EnabledButtonSprite : DisabledButtonSprite);
    if (QMViewController::QMButton* button = purchaseButton()) {
        button->SetEnable(enabled);
    }
}

// Compares the pieces held with the accumulated piece cost up to level 1 at the store's own grade,
// not the item's. Reaching the cost is enough: at a cost of 50, 50 pieces show the mark and 49
// don't.
void PurchaseItemCell::CheckPieceFullIndicator(int type)
{
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    const Model::StoreStatus& store = Model::ZadaradeveStatus::Instance().getStatus(type);
    const Model::ValorkeepDataRow& row = heroes.getDataLevel(type, store.GetGrade(), 0);
    const long long cost = heroes.getAccumulatedValue(Model::ValorkeepDataRow::CraftmanshipPiece, row, 1);
    PieceFull->Owner().SetActive(store.Piece.Value() >= cost);
}

void PurchaseItemCell::FixedUpdate()
{
    PurchaseItemCellData* item = Item();
    QMViewController::QMButton* button = purchaseButton();
    // The early return also spares enabled rows the affordability check on each fixed step.
    if (item == nullptr || button == nullptr || button->IsButtonEnabled()) {
        return;
    }
    // An enabled button stays so: the purchase checks the money again.
    if (affordable(*item)) {
        // Money alone isn't enough: with the growth rate below 1 the button stays disabled, and
        // the test repeats on the next step.
        setButton(PurchaseStorePopup::GrowthRate() >= 1);
    }
}

void PurchaseItemCell::btnPurchase()
{
    PurchaseItemCellData* item = Item();
    if (item == nullptr) {
        return;
    }
    // The answer comes after the list may have been rebuilt: it keeps its own copy of the item and reaches
    // the popup only while one is open.
    const std::string name = itemName(*item);
    if (item->IsSClass()) {
        // An enabled button isn't disabled again between redraws, so the S class condition is
        // checked once more before asking.
        if (!canBuySClassStore()) {
            return;
        }
        YesOrNoPopup::Show(
            askBuy.Get(name),
            [] {
                if (PurchaseStorePopup* popup = PurchaseStorePopup::Instance()) {
                    popup->tryBuySClassStore();
                }
            },
            nullptr);
        return;
    }
    const PurchaseItemCellData copy = *item;
    // Whether the store is open at the moment of the tap decides both the wording and the later
    // call, upgrade or buy.
    if (item->IsOpend()) {
        YesOrNoPopup::Show(
            askUpgrade.Get(name),
            [copy] {
                if (PurchaseStorePopup* popup = PurchaseStorePopup::Instance()) {
                    popup->tryUpgradeStore(copy);
                }
            },
            nullptr);
    } else {
        YesOrNoPopup::Show(
            askBuy.Get(name),
            [copy] {
                if (PurchaseStorePopup* popup = PurchaseStorePopup::Instance()) {
                    popup->tryBuyStore(copy);
                }
            },
            nullptr);
    }
}

// Does nothing until the tutorial is finished. The S class row hides this button, so the type
// passed on is that of an ordinary store.
void PurchaseItemCell::btnInformation()
{
    PurchaseItemCellData* item = Item();
    if (item == nullptr
        || Model::CommonStatus::Instance().TutorialState() != Model::CommonStatus::TutorialFinishedState) {
        return;
    }
    // The class must be set before the popup is created, because HeroInfoPopup reads it when it
    // starts. Grade 1 items open the second popup type, other grades the first.
    HeroInfoPopup::CurrentClass = item->StoreType();
    PopupManager::instance().CreatePopup(
        item->Grade() == 1 ? PopupEnums::PopupType::HeroInfoPopup2 : PopupEnums::PopupType::HeroInfoPopup,
        PopupEnums::PopupAddType::Overlap);
}

} // namespace View
