#pragma once

#include <optional>

#include "framework/link/LinkSlot.h"

namespace Shell {

// The banner timings and start-up switches of the sign-in reply, for the advertising banner manager.
struct BannerTimings {
    std::optional<int> AdmobTimeInGame;
    std::optional<int> BigBannerTimeInGame;
    std::optional<int> PackageTimeInGame;
    std::optional<bool> AdmobStartUp;
    std::optional<bool> BigBannerStartUp;
};

// What the shell asks of the shop's packages and banners: the director's back key and sign-in. The settings
// popup's shop button is IShellShopTabLink's.
class IShellShopLink {
public:
    // The cross-promotion banner, when it shows: closes it; true when it took the key.
    virtual bool BigBannerBackKey() = 0;
    // The package result, package, package set and package list popups: closes the first one open; true when it
    // took the key.
    virtual bool PackagePopupsBackKey() = 0;
    virtual void SetBannerTimings(const BannerTimings& timings) = 0;

protected:
    ~IShellShopLink() = default;
};

class NullShellShopLink final : public IShellShopLink, QMModel::NullLink {
public:
    NullShellShopLink()
        : NullLink("The shop")
    {
    }
    bool BigBannerBackKey() override
    {
        Absent();
        return false;
    }
    bool PackagePopupsBackKey() override
    {
        Absent();
        return false;
    }
    void SetBannerTimings(const BannerTimings&) override { Absent(); }
};

inline QMModel::LinkSlot<IShellShopLink, NullShellShopLink> ShellShopLink{"shell.IShellShopLink"};

} // namespace Shell
