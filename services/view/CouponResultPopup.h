#pragma once

#include <string>

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
}

namespace View {

// What a coupon paid, one reward a line, or the reason it paid nothing; its opener sets the text.
class CouponResultPopup final : public PopupBase {
public:
    UI::Label* Rewards = nullptr;
    std::string RewardString;

    // Opens the popup showing `text`; null when the popup manager refused it.
    static CouponResultPopup* Show(const std::string& text);
    void SetRewardString(const std::string& text) { RewardString = text; }

protected:
    void InitializePopup() override;
    void StartPopup() override;
};

} // namespace View
