/*
 * Fills the body that a package's offer and its result share. Bind has to run first, since both
 * show methods use the parts it finds. Each show method switches its own group on and the other
 * off, so one body can change between the four rewards and the single pack.
 */
#include "shop/package/PackageContents.h"

#include <string>

#include "data/text/LanguageFreeText.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "platform/text/StringFormat.h"
#include "shop/PurchaseModel.h"
#include "shop/package/PackageViewBase.h"

namespace View {
namespace {

// The pictures are fitted into these boxes of the layouts.
constexpr int SingleItemHeight = 160;
constexpr int RewardImageHeight = 120;

} // namespace

void PackageContents::Bind(const Engine::Component& view)
{
    using UI::Layout::Bind;
    m_title = &Bind<UI::Label>(view, "Body/Title");
    m_four = &Bind<UI::Sprite>(view, "Body/Items4").Owner();
    m_single = &Bind<UI::Sprite>(view, "Body/Item1").Owner();
    // The layout numbers its parts from 0, so the names run from ItemImage0 and ItemDesc0 to
    // ItemImage3 and ItemDesc3.
    for (std::size_t i = 0; i < Rewards; ++i) {
        const std::string n = std::to_string(i);
        m_images[i] = &Bind<UI::Sprite>(view, "Body/Items4/ItemImage" + n);
        m_descs[i] = &Bind<UI::Label>(view, "Body/Items4/ItemDesc" + n);
    }
    m_singleItem = &Bind<UI::Sprite>(view, "Body/Item1/SingleItem");
    m_singleQuantity = &Bind<UI::Label>(view, "Body/Item1/SingleQuantity");
}

void PackageContents::ShowFour(const Model::PackageModel::PackageDesc& desc)
{
    m_four->SetActive(true);
    m_single->SetActive(false);
    m_title->SetText(desc.Name());
    // The description must hold at least four rewards, because the loop reads that many without
    // checking.
    for (std::size_t i = 0; i < Rewards; ++i) {
        m_images[i]->SetSpriteName(Model::PackageModel::RewardImageName(desc.Rewards[i].Type));
        // Fitted after the sprite name is set, so that the fit is made for the new picture.
        PackageViewBase::FitByHeight(*m_images[i], RewardImageHeight);
        m_descs[i]->SetText(desc.Rewards[i].Desc());
    }
}

void PackageContents::ShowSingle(bool coin)
{
    m_four->SetActive(false);
    m_single->SetActive(true);
    const Model::PurchaseModel& purchases = Model::PurchaseModel::Instance();
    m_singleItem->SetSpriteName(coin ? "ui_store_coin_3" : "ui_store_raid_ticket_2");
    PackageViewBase::FitByHeight(*m_singleItem, SingleItemHeight);
    // The pattern groups thousands, so an amount of 1500 reads "x 1,500". The amount is read from
    // the purchase model at each showing.
    m_singleQuantity->SetText(Platform::StringFormat::Format(
        "x {0:#,##0}", {coin ? purchases.CoinQuantity.Value() : purchases.RaidTicketQuantity.Value()}));
    m_title->SetText(Model::LanguageFreeText(coin ? "CoinPackage" : "TicketPackage").Get());
}

} // namespace View
