#pragma once

#include <optional>

#include "framework/link/LinkSlot.h"

namespace Shell {

// The banner timings and start-up switches of the sign-in reply, for the promotions.
struct BannerTimings {
    std::optional<int> AdmobTimeInGame;
    std::optional<int> BigBannerTimeInGame;
    std::optional<int> PackageTimeInGame;
    std::optional<bool> AdmobStartUp;
    std::optional<bool> BigBannerStartUp;
};

// What the director asks of the promotions and the package views: its back key and the sign-in reply's timings.
class IShellPromotionLink {
public:
    // The cross-promotion popup, when it shows: closes it; true when it took the key.
    virtual bool BigBannerBackKey() = 0;
    // The package result, package, package set and package list popups: closes the first one open; true when it
    // took the key.
    virtual bool PackagePopupsBackKey() = 0;
    virtual void SetBannerTimings(const BannerTimings& timings) = 0;

protected:
    ~IShellPromotionLink() = default;
};

class NullShellPromotionLink final : public IShellPromotionLink, QMModel::NullLink {
public:
    NullShellPromotionLink()
        : NullLink("The promotions")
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

inline QMModel::LinkSlot<IShellPromotionLink, NullShellPromotionLink> ShellPromotionLink{"shell.IShellPromotionLink"};

} // namespace Shell
