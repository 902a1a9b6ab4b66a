#pragma once

#include "shell/popup/PopupBase.h"

namespace Popup {

// The review prompt's thanks; once it shows, the prompt is done.
class ReviewPopup3 final : public View::PopupBase {
public:
    static ReviewPopup3* Show();
    void btnOk();

protected:
    void InitializePopup() override;
    void StartPopup() override;
};

} // namespace Popup
