/*
 * Draws one store class's row: an enhanced and a unique hero slot, the store's purchase for gems
 * and its gem bonus upgrade. The cell passes its StoreType to both slots, and each slot works out
 * for itself what to reveal. A slot's button opens the store upgrade popup, and LateUpdate then
 * watches for the hero being opened there. A purchase made on the row itself redraws the whole
 * hero tab, while a gem upgrade refreshes its own block alone.
 */
#include "shop/view/ShopHeroCell.h"

#include <cstdlib>
#include <string>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/StoreStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "heroes/HeroModel.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/StoreUpgradePopup.h"
#include "shop/view/ShopDialogs.h"
#include "shop/view/ShopPopup.h"
#include "town/LandStoreModel.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using UI::Layout::Bind;

Model::HeroModel& heroes()
{
    return Model::HeroModel::Instance();
}

const Model::StoreStatus& store(int type)
{
    return Model::ZadaradeveStatus::Instance().getStatus(type);
}

std::string storeName(int type)
{
    return heroes().getDefaultData(type).StoreName();
}

Model::TextManager& texts()
{
    return Model::TextManager::Instance();
}

} // namespace

// The click handler captures this slot's address, so the slot must stay in place after binding. It
// does as a direct member of the cell, whose path prefix tells the two slots apart.
void ShopHeroCostumeItemCellSlot::Bind(const Engine::Component& cell, const std::string& path)
{
    m_name = &UI::Layout::Bind<UI::Label>(cell, path + "/Name");
    m_desc = &UI::Layout::Bind<UI::Label>(cell, path + "/Desc");
    m_image = &UI::Layout::Bind<UI::Sprite>(cell, path + "/Image");
    m_hidden = &UI::Layout::Bind<UI::Sprite>(cell, path + "/Hidden").Owner();
    m_grade = &UI::Layout::Bind<UI::Sprite>(cell, path + "/Grade");
    m_show = &UI::Layout::Bind<QMViewController::QMButton>(cell, path + "/ShowButton");
    m_show->AddOnClick([this] { TouchButton(); });
    m_showCaption = &UI::Layout::Bind<UI::Label>(cell, path + "/ShowButton/Caption");
    m_needShop = &UI::Layout::Bind<UI::Widget>(cell, path + "/NeedShop").Owner();
    m_needShopLabel = &UI::Layout::Bind<UI::Label>(cell, path + "/NeedShop/Label");
}

bool ShopHeroCostumeItemCellSlot::opened() const
{
    return m_unique ? store(m_type).IsUniqueOpened() : store(m_type).IsEnhancedOpened();
}

void ShopHeroCostumeItemCellSlot::Setup(int type, bool isUnique)
{
    m_type = type;
    m_unique = isUnique;
    // A reused slot must forget that the popup was opened for its previous class, or it would keep
    // watching for the wrong hero.
    m_openedPopup = false;
    // An index of -1 means that no store of this class was found on the land.
    const bool hasStore = Model::LandStatus::Instance().FindStoreIndex(type) != -1;
    // The unique hero's texts and picture depend on the class number alone: type 3 gives the key
    // Class_Unique_3Desc and the sprite ui_unique_herocostume_3. The enhanced hero's name and
    // description come from the data row of the store's current grade.
    if (isUnique) {
        m_name->SetText(texts().Get("UniqueStoreName", storeName(type)));
        m_desc->SetText(Format("[000000]{0}[-]", {texts().Get(Format("Class_Unique_{0}Desc", {type}))}));
        m_image->SetSpriteName("ui_unique_herocostume_" + std::to_string(type));
    } else {
        const Model::ValorkeepDataRow& row = heroes().storeData().GetData(store(type).GetGrade(), 1, type);
        m_name->SetText(row.StoreName());
        m_desc->SetText(Format("[000000]{0}[-]", {row.StoreDesc()}));
        m_image->SetSpriteName(HeroPopupKit::Portrait(type));
    }
    // Revealing needs both the opened hero and the store. Without a store the slot stays hidden
    // and has no button; with a store but an unopened hero it stays hidden and the button offers
    // the purchase; with both it shows the hero and the button offers the upgrade.
    m_blind = !(opened() && hasStore);
    m_image->Owner().SetActive(!m_blind);
    m_hidden->SetActive(m_blind);
    m_showCaption->SetText(m_blind ? Format("[000000]{0}[-]", {texts().Get("GoodsInfoBuy")})
                                   : Format("[FFDC38]{0}[-]", {texts().Get("RoadUpgrade2")}));
    // Without the class's store its place shows what is missing instead.
    m_show->Owner().SetActive(hasStore);
    m_needShop->SetActive(!hasStore);
    m_needShopLabel->SetText(texts().Get("HeroCosNeedShop", storeName(type)));
    m_grade->SetSpriteName(isUnique ? "ui_build_grade_splus" : "ui_build_grade_s");
}

void ShopHeroCostumeItemCellSlot::TouchButton()
{
    // Arms CheckOpened, which ignores a slot whose button was not pressed.
    m_openedPopup = true;
    StoreUpgradePopup::Show(m_type, m_unique ? 2 : 1, true);
}

void ShopHeroCostumeItemCellSlot::CheckOpened()
{
    // Runs on every late update, so the two flags are tested before the status lookup. Setup
    // clears m_openedPopup, so the slot is rebuilt once and not on each later frame.
    if (m_blind && m_openedPopup && opened()) {
        Setup(m_type, m_unique);
    }
}

void ShopHeroCostumeItemCell::Awake()
{
    m_upper.Bind(*this, "Upper");
    m_lower.Bind(*this, "Lower");
    auto& buy = Bind<QMViewController::QMButton>(*this, "BuyButton");
    buy.AddOnClick([this] { ButtonEvent(); });
    m_buy = &buy.Owner();
    m_buyPrice = &Bind<UI::Label>(*this, "BuyButton/Caption");
    m_purchased = &Bind<UI::Widget>(*this, "Purchased").Owner();
    m_gemBonus = &Bind<UI::Label>(*this, "GemBlock/Bonus");
    m_gemDesc = &Bind<UI::Label>(*this, "GemBlock/Desc");
    auto& upgrade = Bind<QMViewController::QMButton>(*this, "GemBlock/UpgradeButton");
    upgrade.AddOnClick([this] { GemUpgrade(); });
    m_gemUpgrade = &upgrade.Owner();
    m_gemPrice = &Bind<UI::Label>(*this, "GemBlock/UpgradeButton/Caption");
    m_gemTop = &Bind<UI::Widget>(*this, "GemBlock/TopLevel").Owner();
}

void ShopHeroCostumeItemCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    m_data = std::dynamic_pointer_cast<ShopHeroCostumeItemCellData>(std::move(data));
    UpdateData();
}

void ShopHeroCostumeItemCell::UpdateData()
{
    if (!m_data) {
        return;
    }
    const int type = m_data->StoreType;
    m_upper.Setup(type, false);
    m_lower.Setup(type, true);
    // Only the enhanced state decides between the buy button and the purchased mark; the unique
    // hero has no part in it.
    purchasedIndicator(store(type).IsEnhancedOpened());
    // Must be the same data row that ButtonEvent charges against, or the shown price and the check
    // would differ.
    m_buyPrice->SetText(Format("{0:#,##0}", {heroes().storeData().GetData(0, 1, type).BuildPrice.Value()}));
    updateGemUpgradeEffect();
}

void ShopHeroCostumeItemCell::LateUpdate()
{
    // The upgrade popup is given no callback, so the row finds out about a purchase by looking.
    m_upper.CheckOpened();
    m_lower.CheckOpened();
}

void ShopHeroCostumeItemCell::purchasedIndicator(bool purchased)
{
    m_buy->SetActive(!purchased);
    m_purchased->SetActive(purchased);
}

// Needs m_data to be set. The second argument of GemLevelupBonus is a step from the current level:
// 0 is the bonus now, 1 the next one.
void ShopHeroCostumeItemCell::updateGemUpgradeEffect()
{
    const int type = m_data->StoreType;
    const int now = heroes().GemLevelupBonus(type, 0);
    m_gemBonus->SetText(Format("+ {0}%", {now}));
    // Shows the size of the step, not the new total: with 10 now and 15 next, the bonus reads +
    // 10% and the description gets 5.
    m_gemDesc->SetText(texts().Get("HeroGemUpgradeDesc", std::abs(heroes().GemLevelupBonus(type, 1) - now)));
    const bool more = heroes().HasMoreGemLevelUp(type);
    // No price is asked for at the top level, where the button holding this label is hidden as
    // well.
    m_gemPrice->SetText(more ? Format("{0}    ", {heroes().GemLevelupPrice(type)}) : "MAX    ");
    m_gemDesc->Owner().SetActive(more);
    m_gemUpgrade->SetActive(more);
    m_gemTop->SetActive(!more);
}

void ShopHeroCostumeItemCell::ButtonEvent()
{
    if (!m_data) {
        return;
    }
    const int type = m_data->StoreType;
    const std::int64_t price = heroes().storeData().GetData(0, 1, type).BuildPrice.Value();
    // Having exactly the price is enough: at a price of 500, 500 stones lead to the question and
    // 499 to the offer of the gem tab.
    if (Model::CommonStatus::Instance().MagicStone.Value() < price) {
        ShopDialogs::Ask(texts().Get("HeroCosNotEnoughGem"), [] {
            if (ShopPopup::Instance != nullptr) {
                ShopPopup::Instance->ChangeTab(ShopPopup::GemTab);
            }
        });
        return;
    }
    // Every row redraws, this one with its purchased mark and gem upgrade.
    ShopDialogs::Ask(texts().Get("HeroCosAskBuy", storeName(type)), [type] {
        // The purchase must stay on the left of the condition. With the popup test first, a
        // confirmed purchase would be skipped when the shop has closed.
        if (Model::LandStoreModel::Instance().tryLevelStore(type) && ShopPopup::Instance != nullptr) {
            ShopPopup::Instance->RedrawTab(ShopPopup::HeroTab);
        }
    });
}

void ShopHeroCostumeItemCell::GemUpgrade()
{
    // The tests run from left to right, so the level up is tried only with data present and after
    // CanGemLevelUp agrees. A refusal changes nothing on the row.
    if (m_data && heroes().CanGemLevelUp(m_data->StoreType) && heroes().GemLevelUp(m_data->StoreType)) {
        updateGemUpgradeEffect();
    }
}

} // namespace View
