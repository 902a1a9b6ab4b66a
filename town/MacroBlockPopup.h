#pragma once

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
class TextField;
} // namespace UI

namespace View {

// The lock raised against an automated tapper: it shows a number drawn from 1111 to 9999 and closes only
// once the player has typed that number into its field and confirmed. Any other request to close it (the back
// key) is ignored until then; a wrong number changes nothing.
class MacroBlockPopup : public PopupBase {
public:
    UI::Label* Number = nullptr;
    UI::TextField* Input = nullptr;
    int curNumber = 0;
    bool m_shouldClose = false;

    // Raises the block unless it shows: the popup, and the report of it.
    static void Show();
    static bool IsShowing();
    // Makes the popup (add type Overlap); whether it was made.
    static bool Open();
    // The popup's template, registered under its kind's path.
    static void Register();

    // The confirm button and Enter in the field: closes when the typed text is the code.
    void Submit();
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    // However the popup goes, the touches count again once it is gone.
    void OnDestroy() override;
};

} // namespace View
