#pragma once

#include "shell/popup/PopupBase.h"

namespace UI {
class TextField;
}

namespace View {

// The raid nickname: the player types a new one and confirms; the service's yes changes it.
class WorldRaidNicknameChangePopup final : public PopupBase {
public:
    static void RegisterTemplate();

    UI::TextField* NickName = nullptr;

    // The confirm button: sends the trimmed text unless it is empty or the nickname already.
    void Submit();

protected:
    void InitializePopup() override;
};

} // namespace View
