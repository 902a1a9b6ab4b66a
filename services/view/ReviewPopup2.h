#pragma once

#include "shell/popup/PopupBase.h"

namespace View {

// The review prompt's second question: ok opens the game's page in the store, later asks again at the next floor.
class ReviewPopup2 final : public PopupBase {
public:
    static ReviewPopup2* Show();
    void btnYes();
    void btnNo();

protected:
    void InitializePopup() override;
};

} // namespace View
