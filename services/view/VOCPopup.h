#pragma once

#include "engine/Routine.h"
#include "services/FeedbackForm.h"
#include "shell/popup/PopupBase.h"

namespace UI {
class TextField;
}

// The feedback form of the settings: the player's message and e-mail address sent to the team with the save. After
// a failed upload the form stays with its text, to be sent again.
class VOCPopup final : public View::PopupBase {
public:
    UI::TextField* Email = nullptr;
    UI::TextField* Message = nullptr;

    // The send button: one upload at a time.
    void Submit();

protected:
    void InitializePopup() override;

private:
    Engine::Routine waitForUpload();

    Model::FeedbackForm m_form;
};
