/*
 * Lets the player change the nickname used in the raid. The text field's submit and the submit
 * button both lead to Submit, which sends the trimmed name to the raid model. The popup stays open
 * until the model reports success.
 */
#include "raid/view/WorldRaidNicknameChangePopup.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/WeakRef.h"
#include "engine/ui/TextField.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "raid/WorldRaidModel.h"
#include "raid/view/RaidTexts.h"
#include "raid/view/WorldRaid.h"
#include "raid/view/WorldRaidEntrace.h"
#include "shell/overlay/ToastMessage.h"

namespace View {

void WorldRaidNicknameChangePopup::RegisterTemplate()
{
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::NicknameChangePopup),
        [](Engine::GameObject& root) { root.AddComponent<WorldRaidNicknameChangePopup>(); });
}

void WorldRaidNicknameChangePopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    NickName = &Bind<UI::TextField>(*this, "Body/InputPlate/NickName");
    NickName->AddOnSubmit([this] { Submit(); });
    Bind<QMViewController::QMButton>(*this, "Body/SubmitButton").AddOnClick([this] { Submit(); });
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
}

void WorldRaidNicknameChangePopup::Submit()
{
    const std::string nickname = RaidTexts::Trim(NickName->Text());
    // A blank name or the present one sends no request and leaves the popup open. Trimming comes
    // first, so the present name with spaces around it counts as unchanged.
    if (nickname.empty() || nickname == Model::WorldRaidModel::NickName()) {
        return;
    }
    // The popup can be closed while the request runs, so the callback reaches it only through a
    // weak reference.
    Engine::WeakRef<WorldRaidNicknameChangePopup> self(this);
    Model::WorldRaidModel::Instance()->ChangeNickname(nickname, [self](bool ok) {
        if (!ok) {
            return;
        }
        // The entrance redraws its name only while the raid screen is showing.
        if (WorldRaidEntrace* entrance = WorldRaidEntrace::Instance(); entrance != nullptr && WorldRaid::IsShowing()) {
            entrance->SetNickName();
        }
        if (WorldRaidNicknameChangePopup* popup = self.Get()) {
            popup->ClosePopup();
        }
        // Shown even if the popup is already gone, since the name has changed all the same.
        ToastMessage::Show("WorldRaidNickChanged");
    });
}

} // namespace View
