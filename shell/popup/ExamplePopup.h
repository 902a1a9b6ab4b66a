#pragma once

#include "shell/popup/PopupBase.h"

namespace View {

// The bare popup to start a new one from: the standard set-up and nothing else.
class ExamplePopup : public PopupBase {
protected:
    void InitializePopup() override { StandardSetup(); }
};

} // namespace View
