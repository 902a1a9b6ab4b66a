/*
 * Draws one line of the dungeon tab and handles its buttons. Awake binds the widgets, UpdateData
 * redraws the line for the item it now holds, and FixedUpdate keeps the collector's countdown
 * running. Buying goes from PurchaseButton through a question to tryPurchaseButton, which redraws
 * the whole line on success; Upgrade acts at once and redraws only the parts that depend on the
 * level. What is bought and at which level lives in the model, so the cell keeps no copy and asks
 * again at each draw or tap.
 */
#include "dungeon/purchase/PurchaseDungeonDecoCell.h"

#include <cmath>

#include "data/text/TextManager.h"
#include "dungeon/DungeonDecorationModel.h"
#include "dungeon/link/IDungeonPackageOfferLink.h"
#include "dungeon/purchase/PurchaseDungeonDecoCellData.h"
#include "engine/GameObject.h"
#include "engine/SetActiveIfAny.h"
#include "engine/WeakRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "heroes/link/IHeroShopLink.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/YesOrNoPopup.h"

namespace View {
namespace {

void setText(UI::Label* label, const std::string& text)
{
    if (label != nullptr) {
        label->SetText(text);
    }
}

} // namespace

void PurchaseDungeonDecoCell::Awake()
{
    using QMViewController::QMButton;
    using UI::Layout::Bind;
    ItemImage = &Bind<UI::Sprite>(*this, "Middle/ItemImage");
    ItemName = &Bind<UI::Label>(*this, "Middle/ItemName");
    ItemDesc = &Bind<UI::Label>(*this, "Middle/ItemDesc");
    RemainSec = &Bind<UI::Label>(*this, "Middle/RemainSec");
    auto& buy = Bind<QMButton>(*this, "Middle/PurchaseBtn");
    // The handlers belong to the widgets and are added once here; they look up the item at the
    // time of the tap, so they stay right when the line is given other data.
    buy.AddOnClick([this] { PurchaseButton(); });
    PurchaseBtn = &buy.Owner();
    ItemPrice = &Bind<UI::Label>(*this, "Middle/PurchaseBtn/Caption");
    Purchased = &Bind<UI::Sprite>(*this, "Middle/Purchased").Owner();
    auto& upgrade = Bind<QMButton>(*this, "Middle/UpgradeButton");
    upgrade.AddOnClick([this] { Upgrade(); });
    UpgradeButton = &upgrade.Owner();
    UpgradeEffect = &Bind<UI::Label>(*this, "Middle/UpgradeButton/UpgradeEffect");
    UpgradePrice = &Bind<UI::Label>(*this, "Middle/UpgradeButton/UpgradePrice");
    UpgradeGemIcon = &Bind<UI::Sprite>(*this, "Middle/UpgradeButton/UpgradeGemIcon").Owner();
    UpgradeMax = &Bind<UI::Sprite>(*this, "Middle/UpgradeButton/UpgradeMax").Owner();
    auto& package = Bind<QMButton>(*this, "Middle/PurchaseIAPButton");
    package.AddOnClick([this] { PurchaseIAPButtonTouch(); });
    PurchaseIAPButton = &package.Owner();
}

// Null both when the cell has no data and when the data is of another type; callers treat the two
// alike and do nothing.
PurchaseDungeonDecoCellData* PurchaseDungeonDecoCell::Item() const
{
    return dynamic_cast<PurchaseDungeonDecoCellData*>(Data());
}

void PurchaseDungeonDecoCell::UpdateData()
{
    PurchaseDungeonDecoCellData* item = Item();
    if (item == nullptr) {
        return;
    }
    if (ItemImage != nullptr) {
        ItemImage->SetSpriteName(item->Skin());
        ItemImage->MakePixelPerfect();
    }
    setText(ItemName, item->Name());
    drawDescription();
    // The collector shows its time and the package button and none of the gem controls. Any other
    // item shows either the buy button or the purchased mark with the upgrade button, never both.
    const bool collector = item->IsCollector();
    Engine::SetActiveIfAny(RemainSec != nullptr ? &RemainSec->Owner() : nullptr, collector);
    Engine::SetActiveIfAny(PurchaseIAPButton, collector);
    const bool bought = !collector && item->IsPurchased();
    Engine::SetActiveIfAny(PurchaseBtn, !collector && !bought);
    Engine::SetActiveIfAny(Purchased, bought);
    Engine::SetActiveIfAny(UpgradeButton, bought);
    if (collector) {
        return;
    }
    // The price is grouped by thousands, so 1200 reads 1,200, and the trailing spaces are part of
    // the caption.
    setText(ItemPrice, Platform::StringFormat::Format("{0:#,###}   ", {item->Price()}));
    if (bought) {
        UpdateUpgradeButton();
    }
}

// Uses Item() unchecked, so call it only once the line is known to hold an item, as UpdateData and
// Upgrade do. The collector's text is shown as it is; other texts are format strings whose
// argument is the effect at the present level.
void PurchaseDungeonDecoCell::drawDescription()
{
    const PurchaseDungeonDecoCellData* item = Item();
    if (item->IsCollector()) {
        setText(ItemDesc, item->Describe());
        return;
    }
    const std::int32_t effect = Model::DungeonDecorationModel::Instance().GetEffect(item->ItemType());
    setText(ItemDesc, Platform::StringFormat::Format(item->Describe(), {effect}));
}

void PurchaseDungeonDecoCell::UpdateUpgradeButton()
{
    PurchaseDungeonDecoCellData* item = Item();
    if (item == nullptr || item->IsCollector()) {
        return;
    }
    // At the last level there is no next effect or price to ask for, so the effect, price and gem
    // give way to the max mark.
    const bool more = Model::DungeonDecorationModel::Instance().HasMoreLevel(item->ItemType());
    if (more) {
        setText(UpgradeEffect, item->UpgradeEffectText());
        setText(UpgradePrice,
            Platform::StringFormat::Format(
                "{0}  ", {Model::DungeonDecorationModel::Instance().GetUpgradePrice(item->ItemType())}));
    } else {
        setText(UpgradePrice, MaxText);
    }
    Engine::SetActiveIfAny(UpgradeMax, !more);
    Engine::SetActiveIfAny(UpgradeEffect != nullptr ? &UpgradeEffect->Owner() : nullptr, more);
    Engine::SetActiveIfAny(UpgradePrice != nullptr ? &UpgradePrice->Owner() : nullptr, more);
    Engine::SetActiveIfAny(UpgradeGemIcon, more);
}

void PurchaseDungeonDecoCell::FixedUpdate()
{
    const PurchaseDungeonDecoCellData* item = Item();
    if (item == nullptr || !item->IsCollector() || RemainSec == nullptr) {
        return;
    }
    // The fraction is cut off, then split into minutes and seconds: 125.8 becomes 125 and shows
    // 02:05. There is no hour part, so 3700 seconds show as 61:40.
    const auto seconds
        = static_cast<long long>(Model::DungeonDecoStatus::Instance().SoulStoneCollectorRemainTime.Value());
    RemainSec->SetText(Platform::StringFormat::Format("{0:0#}:{1:0#}", {seconds / 60, seconds % 60}));
}

void PurchaseDungeonDecoCell::PurchaseButton()
{
    const PurchaseDungeonDecoCellData* item = Item();
    if (item == nullptr || item->IsCollector() || item->IsPurchased()) {
        return;
    }
    Model::TextManager& texts = Model::TextManager::Instance();
    if (Model::DungeonDecorationModel::Instance().canPurchaseItem(item->ItemData())) {
        // The answer may come after the line is destroyed. The weak reference then yields null and
        // the yes does nothing, where a captured `this` would dangle.
        Engine::WeakRef<PurchaseDungeonDecoCell> self(this);
        YesOrNoPopup::Show(
            texts.Get("DungeonDecoAskBuy"),
            [self] {
                if (PurchaseDungeonDecoCell* cell = self.Get()) {
                    cell->tryPurchaseButton();
                }
            },
            nullptr);
    } else {
        // The yes here only leads to the shop; nothing is bought on the way back.
        YesOrNoPopup::Show(
            texts.Get("DungeonDecoNotEnough"), [] { HeroShopLink->OpenShop(0, IHeroShopLink::NoItem); }, nullptr);
    }
}

void PurchaseDungeonDecoCell::tryPurchaseButton()
{
    const PurchaseDungeonDecoCellData* item = Item();
    // A second question answered yes finds the item bought: buying it again would take the gems twice.
    if (item == nullptr || item->IsCollector() || item->IsPurchased()) {
        return;
    }
    // Buying swaps the buy button for the purchased mark and the upgrade button, hence the full
    // redraw. A refused purchase leaves the line as it was.
    if (Model::DungeonDecorationModel::Instance().tryPurchaseItem(item->ItemData())) {
        UpdateData();
    }
}

void PurchaseDungeonDecoCell::Upgrade()
{
    const PurchaseDungeonDecoCellData* item = Item();
    if (item == nullptr || item->IsCollector() || !item->IsPurchased()) {
        return;
    }
    Model::DungeonDecorationModel& model = Model::DungeonDecorationModel::Instance();
    // The level check comes first, so no upgrade is tried at the last level.
    if (model.HasMoreLevel(item->ItemType()) && model.tryUpgradeItem(item->ItemType())) {
        UpdateUpgradeButton();
        // The description quotes the effect at the present level and would otherwise go on showing
        // the old one.
        drawDescription();
    }
}

void PurchaseDungeonDecoCell::PurchaseIAPButtonTouch()
{
    Model::DungeonPackageOfferLink->ShowPackagePopup(Model::IDungeonPackageOfferLink::DungeonDecoPackage);
}

} // namespace View
