#pragma once

#include "data/link/IPackageGrantLink.h"

namespace Model {

// A reward key's package, granted by the package model as if it had been bought.
class PackageRewardGrant final : public IPackageGrantLink {
public:
    void GrantPackage(PackageItem package) override;
};

} // namespace Model
