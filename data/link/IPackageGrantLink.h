#pragma once

#include "data/PackageApplyStatus.h"
#include "framework/link/LinkSlot.h"

namespace Model {

// The shop's packages, which a reward from outside the game can grant as if bought: the package's rewards (a
// challenge package its part by floor); a package already owned is not granted again.
class IPackageGrantLink {
public:
    virtual void GrantPackage(PackageItem package) = 0;

protected:
    ~IPackageGrantLink() = default;
};

class NullPackageGrantLink final : public IPackageGrantLink, QMModel::NullLink {
public:
    NullPackageGrantLink()
        : NullLink("The shop's packages")
    {
    }
    void GrantPackage(PackageItem) override { Absent(); }
};

inline QMModel::LinkSlot<IPackageGrantLink, NullPackageGrantLink> PackageGrantLink{"data.IPackageGrantLink"};

} // namespace Model
