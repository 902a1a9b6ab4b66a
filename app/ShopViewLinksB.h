/*
 * Pairs five link implementations with the slots they fill, using nothing but member initialisers.
 * Creating the object connects them and destroying it ends the connections, so its lifetime
 * decides when the layers below can reach the shop's views.
 */
#pragma once

#include "framework/link/LinkSlot.h"
#include "shop/link/AdsManagerShopLink.h"
#include "shop/link/PackageViewsLink.h"
#include "shop/link/PromotionLinks.h"

namespace App {

// The package views', the adverts' and the promotions' implementations of the links the layers below them own.
class ShopViewLinksB {
public:
    ShopViewLinksB() = default;
    // Each use is bound to a member of this same object, so a copy is ruled out.
    ShopViewLinksB(const ShopViewLinksB&) = delete;
    ShopViewLinksB& operator=(const ShopViewLinksB&) = delete;

private:
    template <class I, class N> using Use = QMModel::LinkUse<I, N>;

    // The implementations stay above the uses: members are built in declaration order and
    // destroyed in reverse, so each one exists before its use and outlasts it.
    View::TownPromotionLink m_townPromotion;
    View::ShellPromotionLink m_shellPromotion;
    View::PackageViewsLink m_packageViews;
    View::DungeonPackageOfferLink m_dungeonPackageOffer;
    View::AdsManagerShopLink m_shopAds;

    Use<Model::ITownPromotionLink, Model::NullTownPromotionLink> m_townPromotionUse{
        Model::TownPromotionLink, m_townPromotion};
    Use<Shell::IShellPromotionLink, Shell::NullShellPromotionLink> m_shellPromotionUse{
        Shell::ShellPromotionLink, m_shellPromotion};
    Use<Model::IShopViewsLink, Model::NullShopViewsLink> m_packageViewsUse{Model::ShopViewsLink, m_packageViews};
    Use<Model::IDungeonPackageOfferLink, Model::NullDungeonPackageOfferLink> m_dungeonPackageOfferUse{
        Model::DungeonPackageOfferLink, m_dungeonPackageOffer};
    Use<Model::IShopAdsLink, Model::NullShopAdsLink> m_shopAdsUse{Model::ShopAdsLink, m_shopAds};
};

} // namespace App
