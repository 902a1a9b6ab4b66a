#pragma once

#include "shop/link/ShopPopupLinks.h"

namespace App {

// The shop popup's, the gacha store's and the goods information's implementations of the links the layers below
// them own.
class ShopViewLinksA {
public:
    ShopViewLinksA() = default;
    ShopViewLinksA(const ShopViewLinksA&) = delete;
    ShopViewLinksA& operator=(const ShopViewLinksA&) = delete;

private:
    Model::GachaTownLink m_town;
    Model::HeroShopPopupsLink m_heroes;
    Model::ShellShopTabLink m_shellTab;
    Model::ShopSuggestLink m_suggest;
    Model::ShopPopupTabsLink m_tabs;
    QMModel::LinkUse<Model::ITownShopLink, Model::NullTownShopLink> m_townUse{Model::TownShopLink, m_town};
    QMModel::LinkUse<View::IHeroShopLink, View::NullHeroShopLink> m_heroesUse{View::HeroShopLink, m_heroes};
    QMModel::LinkUse<Shell::IShellShopTabLink, Shell::NullShellShopTabLink> m_shellTabUse{
        Shell::ShellShopTabLink, m_shellTab};
    QMModel::LinkUse<Model::IShopTabsLink, Model::NullShopTabsLink> m_tabsUse{Model::ShopTabsLink, m_tabs};
    QMModel::LinkUse<Model::IDungeonShopLink, Model::NullDungeonShopLink> m_suggestUse{
        Model::DungeonShopLink, m_suggest};
};

} // namespace App
