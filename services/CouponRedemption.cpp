/*
 * Sends a typed coupon code through the director and turns its reply into the text to show,
 * applying the rewards when the result is 1.
 */
#include "services/CouponRedemption.h"

#include "data/text/TextManager.h"
#include "services/CouponManager.h"
#include "services/RewardNumbers.h"
#include "shell/Director.h"

namespace Model {

bool CouponRedemption::Submit(const std::string& code, Show show)
{
    Director* director = Director::Find();
    if (director == nullptr) {
        return false;
    }
    // The callback owns its copy of show, so it does not depend on Submit's parameter still
    // existing.
    director->Coupon(code, [show = std::move(show)](std::optional<std::string> reply) {
        if (const std::optional<std::string> text = Response(reply)) {
            show(*text);
        }
    });
    return true;
}

std::optional<std::string> CouponRedemption::Response(const std::optional<std::string>& reply)
{
    CouponManager coupon;
    if (!reply || !coupon.Parse(*reply)) {
        return std::nullopt;
    }
    const auto result = coupon.GetRewards().find("result");
    if (result == coupon.GetRewards().end()) {
        return std::nullopt;
    }
    // An unreadable result is an empty optional, which never equals 1, so it gets the refusal
    // text.
    if (RewardNumbers::Read(result->second) == 1) {
        return coupon.Apply(true);
    }
    return TextManager::Instance().Get("CouponNoOrUsed");
}

} // namespace Model
