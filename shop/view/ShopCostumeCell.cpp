/*
 * Draws one row of the captain's costumes and handles buying, wearing and upgrading it. The row's
 * Index, cast to CaptainCostume, is the key for every query to the hero model and the captain's
 * status; the cell keeps no copy of ownership or level. A change that touches other rows redraws
 * the whole captain tab through the shop popup, while an ordinary upgrade refreshes just this row.
 * Awake must have bound the widgets before data is drawn.
 */
#include "shop/view/ShopCostumeCell.h"

#include "data/SuperHeroStatus.h"
#include "data/text/TextManager.h"
#include "dungeon/view/CaptainEffectIndicator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "heroes/SuperHeroModel.h"
#include "heroes/popup/SuperheroUpgrade.h"
#include "shop/view/ShopDialogs.h"
#include "shop/view/ShopPopup.h"

namespace View {
namespace {

using UI::Layout::Bind;

Model::SuperHeroModel& model()
{
    return Model::SuperHeroModel::Instance();
}

const Model::SuperHero& captain()
{
    return Model::SuperHeroStatus::Instance().Get();
}

// For parts that are only switched on and off: any widget at the path will do, and its owner
// object is returned.
Engine::GameObject& object(const Engine::Component& cell, const std::string& path)
{
    return Bind<UI::Widget>(cell, path).Owner();
}

void redrawAll()
{
    if (ShopPopup::Instance != nullptr) {
        ShopPopup::Instance->RedrawTab(ShopPopup::CaptainTab);
    }
}

void changeTab(int tab)
{
    if (ShopPopup::Instance != nullptr) {
        ShopPopup::Instance->ChangeTab(tab);
    }
}

} // namespace

void ShopCaptainCostumeItemCell::Awake()
{
    m_image = &Bind<UI::Sprite>(*this, "Image");
    m_applied = &object(*this, "Applied");
    m_name = &Bind<UI::Label>(*this, "Name");
    m_effectKind = &Bind<UI::Label>(*this, "EffectKind");
    m_effectValue = &Bind<UI::Label>(*this, "EffectValue");
    auto& buy = Bind<QMViewController::QMButton>(*this, "BuyButton");
    // Handlers are attached once and look at m_data when clicked, so reusing the cell for another
    // costume needs no rebinding.
    buy.AddOnClick([this] { ButtonEvent(); });
    m_buy = &buy.Owner();
    m_currency = &Bind<UI::Sprite>(*this, "BuyButton/Currency");
    m_price = &Bind<UI::Label>(*this, "BuyButton/Caption");
    auto& equip = Bind<QMViewController::QMButton>(*this, "EquipButton");
    equip.AddOnClick([this] { EquipCostume(); });
    m_equip = &equip.Owner();
    m_equipped = &object(*this, "Equipped");
    m_upgradeBlock = &object(*this, "UpgradeBlock");
    m_upgradeEffect = &Bind<UI::Label>(*this, "UpgradeBlock/UpgradeEffect");
    auto& upgrade = Bind<QMViewController::QMButton>(*this, "UpgradeBlock/UpgradeButton");
    upgrade.AddOnClick([this] { DoUpgrade(); });
    m_upgrade = &upgrade.Owner();
    m_upgradePrice = &Bind<UI::Label>(*this, "UpgradeBlock/UpgradeButton/Caption");
    m_topLevel = &object(*this, "UpgradeBlock/TopLevel");
}

void ShopCaptainCostumeItemCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    // Data of another type leaves m_data null; the row then keeps its last look and its buttons do
    // nothing.
    m_data = std::dynamic_pointer_cast<ShopCaptainCostumeItemCellData>(std::move(data));
    UpdateData();
}

void ShopCaptainCostumeItemCell::UpdateData()
{
    if (!m_data) {
        return;
    }
    const auto costume = static_cast<Model::CaptainCostume>(m_data->row.Index);
    m_name->SetText(model().CostumeName(costume));
    m_effectKind->SetText(model().CostumeEffectTypeString(costume));
    m_effectValue->SetText(model().CostumeEffectValueString(costume));
    setCostumeImage();
    const bool owned = captain().IsOpendCostume(costume);
    // Exactly one of the three is on. An unowned costume shows the buy button, the worn one the
    // equipped mark, and an owned but unworn one the equip button.
    m_buy->SetActive(!owned);
    m_equipped->SetActive(owned && captain().CurrentCostume() == costume);
    m_equip->SetActive(owned && captain().CurrentCostume() != costume);
    m_upgradeBlock->SetActive(owned);
    // Each branch fills just the labels that are visible. The others keep old text, but their
    // parent object is switched off.
    if (owned) {
        setUpgradeButton();
    } else {
        m_currency->SetSpriteName(m_data->row.PurchaseTypeIcon());
        m_price->SetText(m_data->row.Price());
    }
}

void ShopCaptainCostumeItemCell::setCostumeImage()
{
    m_image->SetSpriteName(m_data->row.SpriteName());
    // This mark follows ownership, not wearing; m_equipped marks the worn costume.
    m_applied->SetActive(captain().IsOpendCostume(static_cast<Model::CaptainCostume>(m_data->row.Index)));
}

// Needs m_data to be set; the callers check it.
void ShopCaptainCostumeItemCell::setUpgradeButton()
{
    const auto costume = static_cast<Model::CaptainCostume>(m_data->row.Index);
    const bool more = model().HasMoreCostumeLevel(costume);
    m_upgradeEffect->Owner().SetActive(more);
    m_upgrade->SetActive(more);
    m_topLevel->SetActive(!more);
    // The next effect and its price are asked for only while a further level exists. At the top
    // level the labels are hidden and keep their old text.
    if (more) {
        m_upgradeEffect->SetText(model().CostumeUpgradeEffect(costume));
        m_upgradePrice->SetText(std::to_string(model().CostumeUpgradePrice(costume)));
    }
}

void ShopCaptainCostumeItemCell::ButtonEvent()
{
    if (!m_data) {
        return;
    }
    const auto costume = static_cast<Model::CaptainCostume>(m_data->row.Index);
    Model::TextManager& texts = Model::TextManager::Instance();
    if (!model().canBuyCostume(costume)) {
        // Short: the tab that sells the missing money.
        const bool gems = model().CostumePriceType(costume) == 1;
        // Price type 1 asks about gems and leads to the gem tab; any other type asks about gold
        // and leads to the goods tab.
        ShopDialogs::Ask(texts.Get(gems ? "CaptainCosNotEnoughGem" : "CaptainCosNotEnoughGold"),
            [gems] { changeTab(gems ? ShopPopup::GemTab : ShopPopup::GoodsTab); });
        return;
    }
    // The callback captures the costume and not the cell, so it stays valid if the row is reused
    // or destroyed before the answer.
    ShopDialogs::Ask(texts.Get("CaptainCosAskBuy", model().CostumeName(costume)), [costume] {
        if (!model().tryBuyCostume(costume)) {
            return;
        }
        // A bought costume is put on at once, before the redraw, so that the rows show the new
        // owner state and the new worn costume together.
        model().trySelectCostume(costume);
        redrawAll();
        if (costume == Model::CaptainCostume::Attack) {
            // The indicator may not exist at this moment.
            if (CaptainEffectIndicator* indicator = CaptainEffectIndicator::Instance()) {
                indicator->UpdateIndicator();
            }
        }
    });
}

void ShopCaptainCostumeItemCell::EquipCostume()
{
    if (!m_data) {
        return;
    }
    const auto costume = static_cast<Model::CaptainCostume>(m_data->row.Index);
    // Ownership is tested first, so an unowned costume is never selected. The whole tab redraws
    // because the row worn until now must lose its mark.
    if (captain().IsOpendCostume(costume) && model().trySelectCostume(costume)) {
        redrawAll();
    }
}

void ShopCaptainCostumeItemCell::DoUpgrade()
{
    if (!m_data) {
        return;
    }
    const auto costume = static_cast<Model::CaptainCostume>(m_data->row.Index);
    // Nothing is upgraded unless the costume is owned, and a refused upgrade ends here without a
    // message.
    if (!captain().IsOpendCostume(costume) || !model().TryUpgradeCostume(costume)) {
        return;
    }
    // The default costume's level enters every costume's effect.
    if (costume == Model::CaptainCostume::Default) {
        redrawAll();
    } else {
        // For other costumes the next step and the current effect are what changes, so the rest of
        // the row is left as it is.
        setUpgradeButton();
        m_effectValue->SetText(model().CostumeEffectValueString(costume));
    }
    // Reached after either branch, but only when the upgrade succeeded.
    SuperheroUpgrade::UpdateAll();
}

} // namespace View
