#pragma once

#include "framework/link/LinkSlot.h"

namespace Shell {

// What the settings popup's shop button needs of the shop: the tab it opens on.
class IShellShopTabLink {
public:
    virtual void SetShopInitialTab(int tab) = 0;

protected:
    ~IShellShopTabLink() = default;
};

class NullShellShopTabLink final : public IShellShopTabLink, QMModel::NullLink {
public:
    NullShellShopTabLink()
        : NullLink("The shop popup")
    {
    }
    void SetShopInitialTab(int) override { Absent(); }
};

inline QMModel::LinkSlot<IShellShopTabLink, NullShellShopTabLink> ShellShopTabLink{"shell.IShellShopTabLink"};

} // namespace Shell
