#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/HttpRequestHandle.h"

namespace Model {

// The feedback form's sending: the player's message and e-mail address as a report to the feedback service with
// the save image beside it, one upload at a time; or, when either field holds the hidden coupon word, that word
// to redeem instead. The word is a setting of the build and is never logged. Main thread only.
class FeedbackForm {
public:
    static constexpr const char* CouponWordSetting = "feedback.couponWord";
    // What the message field holds until the player writes in it.
    static constexpr const char* Placeholder = "Message";

    enum class Outcome {
        // An upload is still in flight: nothing more is sent.
        Busy,
        // The hidden coupon word: redeem CouponWord(), report nothing.
        Coupon,
        // No message written: nothing is sent.
        Placeholder,
        Sending,
        // The report could not be made or has nowhere to go.
        NotSent,
    };

    Outcome Submit(const std::string& message, const std::string& email);
    // Once the upload is done: true when it arrived, false after an error, and the form may send again. None while
    // it runs or when nothing was sent.
    std::optional<bool> Poll();
    bool Pending() const { return m_pendingPush != nullptr; }
    // The word as it is redeemed (upper case).
    static std::string CouponWord();

private:
    static std::vector<std::uint8_t> savedImage();

    std::shared_ptr<Platform::HttpRequestHandle> m_pendingPush;
};

} // namespace Model
