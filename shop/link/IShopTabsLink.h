#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the event boxes tell the open shop: a bought box leaves its tab's rows to be made again.
class IShopTabsLink {
public:
    // ShopPopup.RefreshGemTab and RefreshGemBuffTab, when the shop is open.
    virtual void RefreshGemTab() = 0;
    virtual void RefreshGemBuffTab() = 0;

protected:
    ~IShopTabsLink() = default;
};

// No shop popup: nothing to redraw.
class NullShopTabsLink final : public IShopTabsLink, QMModel::NullLink {
public:
    NullShopTabsLink()
        : NullLink("The shop popup")
    {
    }
    void RefreshGemTab() override { Absent(); }
    void RefreshGemBuffTab() override { Absent(); }
};

inline QMModel::LinkSlot<IShopTabsLink, NullShopTabsLink> ShopTabsLink{"shop.IShopTabsLink"};

} // namespace Model
