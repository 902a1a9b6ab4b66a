#pragma once

#include <string>

#include "framework/link/LinkSlot.h"

namespace Model {

// The coupon manager of the online services, which turns a granted coupon reply into the player's rewards.
class ITownCouponsLink {
public:
    // Whether granted rewards can reach the player; without that no server reward is redeemed, so none is spent
    // on the server without reaching the player.
    virtual bool CanApplyRewards() const = 0;
    // Grants the reward keys of a granted reply, saves, and returns the text of what was granted.
    virtual std::string ApplyCouponReward(const std::string& reply) = 0;

protected:
    ~ITownCouponsLink() = default;
};

class NullTownCouponsLink final : public ITownCouponsLink, QMModel::NullLink {
public:
    NullTownCouponsLink()
        : NullLink("The coupon manager")
    {
    }
    bool CanApplyRewards() const override
    {
        Absent();
        return false;
    }
    std::string ApplyCouponReward(const std::string&) override
    {
        Absent();
        return {};
    }
};

inline QMModel::LinkSlot<ITownCouponsLink, NullTownCouponsLink> TownCouponsLink{"town.ITownCouponsLink"};

} // namespace Model
