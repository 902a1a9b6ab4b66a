#pragma once

#include "framework/link/LinkSlot.h"

namespace Shell {

// What the shell asks of the shop popup: the settings popup's shop button. The promotions and the package views
// are IShellPromotionLink's.
class IShellShopLink {
public:
    // The tab the shop opens on next.
    virtual void SetShopInitialTab(int tab) = 0;

protected:
    ~IShellShopLink() = default;
};

class NullShellShopLink final : public IShellShopLink, QMModel::NullLink {
public:
    NullShellShopLink()
        : NullLink("The shop")
    {
    }
    void SetShopInitialTab(int) override { Absent(); }
};

inline QMModel::LinkSlot<IShellShopLink, NullShellShopLink> ShellShopLink{"shell.IShellShopLink"};

} // namespace Shell
