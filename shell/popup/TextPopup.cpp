#include "shell/popup/TextPopup.h"

#include "engine/ui/Label.h"
#include "shell/popup/PopupPrefabs.h"

namespace View {

void TextPopup::InitializePopup()
{
    // The standard set-up too, so it animates and stacks at its own depth like every other popup.
    StandardSetup();
    TextLabel = PopupPrefabs::FindLabel(Owner(), "TextLabel");
    if (Engine::GameObject* ok = PopupPrefabs::FindChild(Owner(), "OKButton")) {
        OKLabel = PopupPrefabs::FindLabel(*ok, "Caption");
    }
    if (Engine::GameObject* cancel = PopupPrefabs::FindChild(Owner(), "CancelButton")) {
        CancelLabel = PopupPrefabs::FindLabel(*cancel, "Caption");
    }
    if (OKLabel != nullptr) {
        OKLabel->SetText("OK");
    }
    if (CancelLabel != nullptr) {
        CancelLabel->SetText("Cancel");
    }
}

} // namespace View
