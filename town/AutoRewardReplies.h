#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Model {

// What the automatic rewards read from outside: the reward service's replies and the stored list of redeemed
// keys. Each reads its text alone, so hostile text is refused without the model, the preferences or a request.
class AutoRewardReplies {
public:
    // The "/sign/hasautoreward" reply: whether it says rewards wait ("hasReward" is 1).
    static bool HasReward(std::string_view body);
    // The "/sign/autoreward" reply: its reward keys, each once, in order; none when it holds no list. A key the
    // JSON writer does not take (text that is not UTF-8) is left out: what cannot be remembered as redeemed is
    // not redeemed.
    static std::optional<std::vector<std::string>> RewardKeys(std::string_view body);
    // A "/sign/coupon" reply: none when it has no "result" (the key stays unredeemed), else whether it is 1.
    static std::optional<bool> CouponAccepted(std::string_view body);
    // The stored list of redeemed keys: its keys the JSON writer takes; none when it is no JSON array.
    static std::optional<std::vector<std::string>> UsedKeys(std::string_view stored);
};

} // namespace Model
