#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the shop's promotions need of the world raid: whether its screen is showing, when no promotion may cover it.
class IShopRaidLink {
public:
    virtual bool IsRaidShowing() const = 0;

protected:
    ~IShopRaidLink() = default;
};

class NullShopRaidLink final : public IShopRaidLink, QMModel::NullLink {
public:
    NullShopRaidLink()
        : NullLink("The world raid")
    {
    }
    bool IsRaidShowing() const override
    {
        Absent();
        return false;
    }
};

inline QMModel::LinkSlot<IShopRaidLink, NullShopRaidLink> ShopRaidLink{"shop.IShopRaidLink"};

} // namespace Model
