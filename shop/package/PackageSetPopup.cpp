/*
 * Draws a set of three packages and starts the purchase of the one clicked. Show records the set
 * number in a static field before making the view; Start and later UpdateScreen calls turn it into
 * three descriptions and redraw every slot from them. The middle slot has an extra lock, drawn
 * after the ordinary slots because it overrides part of what they set. Purchases read the same
 * stored descriptions, so a click buys what is on screen.
 */
#include "shop/package/PackageSetPopup.h"

#include <string>

#include "data/CommonStatus.h"
#include "data/DungeonDecoStatus.h"
#include "data/PackageStatus.h"
#include "data/text/LanguageFreeText.h"
#include "dungeon/DungeonMode.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "heroes/HeroModel.h"
#include "shop/PackageViewRules.h"
#include "shop/StoreCheckout.h"

namespace View {
namespace {

constexpr int RewardImageHeight = 100;
constexpr int MiddleSlot = 1;
constexpr int ChallengeSlot = 2;

} // namespace

PackageSetPopup* PackageSetPopup::m_instance = nullptr;

void PackageSetPopup::Show(int number)
{
    // Has to come before Make, because the new view reads the number when it starts. As a static
    // it also serves later redraws.
    m_packageNumber = number;
    Make(PrefabPath, OfferParent);
    // A gold-bonus decoration that is already placed counts as owning PKG_No5_Gold, so the package
    // status is brought into line with it. This happens even if the view could not be made.
    if (Model::DungeonDecoStatus::Instance().IsPlaced(Model::DungeonDecoStatus::Items::GoldBonus)) {
        Model::PackageStatus::Instance().Set(Model::PackageItem::PKG_No5_Gold);
    }
}

void PackageSetPopup::Awake()
{
    PackageViewBase::Awake();
    using UI::Layout::Bind;
    for (int i = 0; i < Slots; ++i) {
        const std::string slot = "Body/Slot" + std::to_string(i) + "/";
        Slot& s = m_slots[static_cast<std::size_t>(i)];
        s.Name = &Bind<UI::Label>(*this, slot + "SlotName");
        s.Price = &Bind<UI::Label>(*this, slot + "PurchaseButton/Caption");
        s.PurchaseButton = &Bind<UI::Sprite>(*this, slot + "PurchaseButton").Owner();
        s.Purchased = &Bind<UI::Label>(*this, slot + "Purchased").Owner();
        s.HidePanel = &Bind<UI::Sprite>(*this, slot + "HidePanel").Owner();
        for (std::size_t j = 0; j < s.Images.size(); ++j) {
            const std::string n = std::to_string(j);
            s.Images[j] = &Bind<UI::Sprite>(*this, slot + "Image" + n);
            s.Descs[j] = &Bind<UI::Label>(*this, slot + "Desc" + n);
            s.Immediate[j] = &Bind<UI::Sprite>(*this, slot + "Immediate" + n).Owner();
        }
    }
    Bind<QMViewController::QMButton>(*this, "Body/Slot0/PurchaseButton").AddOnClick([this] { PurchaseSlot1(); });
    Bind<QMViewController::QMButton>(*this, "Body/Slot1/PurchaseButton").AddOnClick([this] { PurchaseSlot2(); });
    Bind<QMViewController::QMButton>(*this, "Body/Slot2/PurchaseButton").AddOnClick([this] { PurchaseSlot3(); });
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    CanNotPurchase = &Bind<UI::Label>(*this, "Body/CanNotPurchase");
}

void PackageSetPopup::Start()
{
    m_instance = this;
    PackageViewBase::Start();
    UpdateScreen();
}

void PackageSetPopup::UpdateScreen()
{
    for (int i = 0; i < Slots; ++i) {
        m_descs[static_cast<std::size_t>(i)]
            = Model::PackageModel::Instance().GetPackageSetDescLine(Slots * m_packageNumber + i);
    }
    draw();
}

void PackageSetPopup::draw()
{
    for (int i = 0; i < Slots; ++i) {
        drawSlot(i);
    }
    // Must follow the loop: drawSlot rewrites the middle slot's price and hide panel and would
    // wipe out the lock.
    drawMiddleSlotLock();
}

void PackageSetPopup::drawSlot(int slot)
{
    // Needs a description in this slot, so UpdateScreen fills all three before draw is called.
    const Model::PackageModel::PackageDesc& desc = *m_descs[static_cast<std::size_t>(slot)];
    Slot& s = m_slots[static_cast<std::size_t>(slot)];
    s.Name->SetText(desc.Name());
    s.Price->SetText(desc.Price);
    // Only the challenge slot can mark rewards as immediate, depending on the normal dungeon's
    // floor. The other slots get four false values, which switches their icons off.
    const std::array<bool, 4> immediate = slot == ChallengeSlot
        ? Model::PackageViewRules::ImmediateParts(
            desc.Item, Model::CommonStatus::DungeonFloor(static_cast<int>(Model::DungeonMode::Normal))->Value())
        : std::array<bool, 4>{};
    for (std::size_t j = 0; j < s.Images.size(); ++j) {
        s.Images[j]->SetSpriteName(Model::PackageModel::RewardImageName(desc.Rewards[j].Type));
        // The fit measures the sprite just set, so it has to come after SetSpriteName.
        FitByHeight(*s.Images[j], RewardImageHeight);
        s.Descs[j]->SetText(desc.Rewards[j].Desc());
        s.Immediate[j]->SetActive(immediate[j]);
    }
    // Owned swaps the purchase button for the purchased label and covers the slot; a redraw after
    // a grant flips all three together.
    const bool owned = Model::PackageStatus::Instance().IsSet(desc.Item);
    s.PurchaseButton->SetActive(!owned);
    s.Purchased->SetActive(owned);
    s.HidePanel->SetActive(owned);
}

void PackageSetPopup::drawMiddleSlotLock()
{
    const Model::PackageModel::PackageDesc& desc = *m_descs[MiddleSlot];
    const std::optional<std::int32_t> missing = Model::PackageViewRules::MissingStoreOfSlot2(desc.Item);
    // Set before the early return, so that a redraw after the missing store is built also lifts
    // the lock.
    m_canNotPurchaseSlot2 = missing.has_value();
    CanNotPurchase->Owner().SetActive(m_canNotPurchaseSlot2);
    if (!missing) {
        return;
    }
    Slot& s = m_slots[MiddleSlot];
    // The purchase button is left as drawSlot set it. What stops a locked purchase is the flag
    // tested in PurchaseSlot2.
    s.HidePanel->SetActive(true);
    const std::string store = Model::HeroModel::Instance().getDefaultData(*missing).StoreName();
    CanNotPurchase->SetText(Model::LanguageFreeText("PackageNeedStore").Get({store + " "}));
    s.Price->SetText(Model::LanguageFreeText("PackageCanNotBuy").Get());
}

void PackageSetPopup::purchase(int slot)
{
    // The descriptions are empty until the first UpdateScreen, and a click before that buys
    // nothing.
    if (const auto& desc = m_descs[static_cast<std::size_t>(slot)]) {
        Model::StoreCheckout::Buy(Model::PackageModel::GetIAProductId(desc->Item));
    }
}

void PackageSetPopup::PurchaseSlot2()
{
    if (!m_canNotPurchaseSlot2) {
        purchase(MiddleSlot);
    }
}

void PackageSetPopup::OnClosing()
{
    // Clears the pointer only if it still refers to this view, since a set opened later may have
    // replaced it. OnDestroy calls this again for views removed without ClosePopup.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void PackageSetPopup::OnDestroy()
{
    OnClosing();
}

} // namespace View
