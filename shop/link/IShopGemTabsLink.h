#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the purchase and event models tell the shop popup: its gem tabs to redraw, when it is open.
class IShopGemTabsLink {
public:
    // ShopPopup.RefreshGemTab and RefreshGemBuffTab.
    virtual void RefreshGemTab() = 0;
    virtual void RefreshGemBuffTab() = 0;

protected:
    ~IShopGemTabsLink() = default;
};

class NullShopGemTabsLink final : public IShopGemTabsLink, QMModel::NullLink {
public:
    NullShopGemTabsLink()
        : NullLink("The shop popup")
    {
    }
    void RefreshGemTab() override { Absent(); }
    void RefreshGemBuffTab() override { Absent(); }
};

inline QMModel::LinkSlot<IShopGemTabsLink, NullShopGemTabsLink> ShopGemTabsLink{"shop.IShopGemTabsLink"};

} // namespace Model
