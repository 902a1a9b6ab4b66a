#include "shell/popup/TextPopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"

namespace View {

void TextPopup::InitializePopup()
{
    // The standard set-up too, so it animates and stacks at its own depth like every other popup.
    StandardSetup();
    TextLabel = &UI::Layout::Bind<UI::Label>(*this, "Body/TextLabel");
    OKLabel = &UI::Layout::Bind<UI::Label>(*this, "Body/OKButton/Caption");
    CancelLabel = &UI::Layout::Bind<UI::Label>(*this, "Body/CancelButton/Caption");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/OKButton").AddOnClick([this] { ClosePopup(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/CancelButton").AddOnClick([this] { ClosePopup(); });
}

} // namespace View
