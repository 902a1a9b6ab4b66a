#pragma once

#include "shop/link/PackageRewardGrant.h"
#include "shop/link/PackagesDungeonLink.h"
#include "shop/link/PurchaseIncomeLink.h"

namespace App {

// The shop's implementations of the links the layers below it own: the purchases' income estimates, the package
// model and the packages a reward key grants. The shop's views, which come later, leave its own link Null.
class ShopLinks {
public:
    ShopLinks() = default;
    ShopLinks(const ShopLinks&) = delete;
    ShopLinks& operator=(const ShopLinks&) = delete;

private:
    Model::PurchaseIncomeLink m_income;
    Model::PackagesDungeonLink m_packages;
    Model::PackageRewardGrant m_grants;
    QMModel::LinkUse<Model::ITownIncomeLink, Model::NullTownIncomeLink> m_incomeUse{Model::TownIncomeLink, m_income};
    QMModel::LinkUse<Model::IDungeonPackagesLink, Model::NullDungeonPackagesLink> m_packagesUse{
        Model::DungeonPackagesLink, m_packages};
    QMModel::LinkUse<Model::IPackageGrantLink, Model::NullPackageGrantLink> m_grantsUse{
        Model::PackageGrantLink, m_grants};
};

} // namespace App
