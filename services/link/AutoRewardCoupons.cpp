/*
 * Parses a reply in a fresh coupon manager and applies it; a reply that fails to parse applies
 * nothing and gives an empty string.
 */
#include "services/link/AutoRewardCoupons.h"

#include "services/CouponManager.h"

namespace Model {

std::string AutoRewardCoupons::ApplyCouponReward(const std::string& reply)
{
    CouponManager coupon;
    if (!coupon.Parse(reply)) {
        return {};
    }
    return coupon.Apply(true);
}

} // namespace Model
