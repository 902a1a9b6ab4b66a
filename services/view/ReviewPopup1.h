#pragma once

#include "shell/popup/PopupBase.h"

namespace View {

// The review prompt's first question: whether the player enjoys the game. Yes leads to the store question, no
// declines the prompt for good.
class ReviewPopup1 final : public PopupBase {
public:
    static ReviewPopup1* Show();
    void btnYes();
    void btnNo();

protected:
    void InitializePopup() override;
};

} // namespace View
