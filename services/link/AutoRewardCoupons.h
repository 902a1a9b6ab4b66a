#pragma once

#include "town/link/ITownCouponsLink.h"

namespace Model {

// The automatic rewards' coupon applier: a granted reply's keys through a coupon manager of its own.
class AutoRewardCoupons final : public ITownCouponsLink {
public:
    bool CanApplyRewards() const override { return true; }
    std::string ApplyCouponReward(const std::string& reply) override;
};

} // namespace Model
