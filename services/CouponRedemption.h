#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Model {

// A coupon code the player typed, sent to the game server, and what to show for its answer: the description of what
// it paid, or that there is no such code or it was used. A time-out or a reply that cannot be read shows nothing.
// Main thread only.
class CouponRedemption {
public:
    using Show = std::function<void(const std::string& text)>;

    // Sends the code through the director; false, with nothing sent, without one. `show` is called at most once.
    static bool Submit(const std::string& code, Show show);
    // The text to show for a reply (applying and saving a granted one), or none to show nothing.
    static std::optional<std::string> Response(const std::optional<std::string>& reply);
};

} // namespace Model
