/*
 * Shows a popup with a drawn number that closes once the model accepts the number typed in. Show
 * opens it, StartPopup draws the number, Submit checks the text, and ClosePopup ignores requests
 * until Submit has set m_shouldClose. The showing flag lives in StoreBrakerModel.
 */
#include "town/MacroBlockPopup.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupEnums.h"
#include "shell/popup/PopupManager.h"
#include "town/StoreBrakerModel.h"

namespace View {

void MacroBlockPopup::Register()
{
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::MacroBlockPopup),
        [](Engine::GameObject& root) { root.AddComponent<MacroBlockPopup>(); });
}

void MacroBlockPopup::Show()
{
    Model::StoreBrakerModel& model = Model::StoreBrakerModel::Instance();
    if (!model.IsMacroBlockShowing() && Open()) {
        // Reported only after the popup exists; otherwise a failed Open could block later calls.
        model.MacroBlockShown();
    }
}

bool MacroBlockPopup::IsShowing()
{
    return Model::StoreBrakerModel::Instance().IsMacroBlockShowing();
}

bool MacroBlockPopup::Open()
{
    return PopupManager::instance().CreatePopup(
               PopupEnums::PopupType::MacroBlockPopup, PopupEnums::PopupAddType::Overlap)
        != nullptr;
}

void MacroBlockPopup::InitializePopup()
{
    StandardSetup();
    ePopupType = PopupEnums::PopupType::MacroBlockPopup;
    Number = &UI::Layout::Bind<UI::Label>(*this, "Body/NumberPlate/Number");
    Input = &UI::Layout::Bind<UI::TextField>(*this, "Body/InputPlate/Input");
    Input->AddOnSubmit([this] { Submit(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/SubmitButton").AddOnClick([this] { Submit(); });
}

void MacroBlockPopup::StartPopup()
{
    m_shouldClose = false;
    curNumber = Model::StoreBrakerModel::DrawMacroBlockCode();
    if (Number != nullptr) {
        Number->SetText(std::to_string(curNumber));
    }
}

void MacroBlockPopup::Submit()
{
    // A wrong entry leaves popup and number unchanged, and a repeated submit after acceptance does
    // nothing.
    if (m_shouldClose || Input == nullptr || !Model::StoreBrakerModel::IsMacroBlockCode(Input->Text(), curNumber)) {
        return;
    }
    m_shouldClose = true;
    Model::StoreBrakerModel::Instance().MacroBlockClosed();
    PopupBase::ClosePopup();
}

void MacroBlockPopup::OnDestroy()
{
    // Covers a popup destroyed without an accepted entry. After Submit it is a second call, so
    // MacroBlockClosed must tolerate repeats.
    Model::StoreBrakerModel::Instance().MacroBlockClosed();
}

void MacroBlockPopup::ClosePopup()
{
    if (m_shouldClose) {
        PopupBase::ClosePopup();
    }
}

} // namespace View
