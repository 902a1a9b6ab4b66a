/*
 * Grants a package by applying the reward of its description through the shared package model.
 */
#include "shop/link/PackageRewardGrant.h"

#include "shop/PackageModel.h"

namespace Model {

void PackageRewardGrant::GrantPackage(PackageItem package)
{
    PackageModel::Instance().ApplyReward(PackageModel::GetPackageDesc(package));
}

} // namespace Model
