#pragma once

#include <optional>
#include <string>

#include "shell/popup/PopupBase.h"

namespace UI {
class TextField;
}

namespace View {

// The coupon entry of the settings: the player types a code and sends it to the game server; what it paid, or
// that it was no code or used already, shows in the result popup.
class CouponPopup final : public PopupBase {
public:
    UI::TextField* CouponNumber = nullptr;

    // Sends the typed code; an empty field sends nothing.
    void Submit();
    // Shows what a coupon reply means (granting and saving what it pays); a time-out or a reply that cannot be
    // read shows nothing. Also the reply handler of the feedback form's hidden coupon word.
    static void Response(const std::optional<std::string>& reply);

protected:
    void InitializePopup() override;
};

} // namespace View
