#include "services/tutorial/link/TutorialLinks.h"

#include "services/tutorial/TutorialViewController.h"

namespace View {

std::int32_t TutorialStartLink::NewGameTutorialState()
{
    // Still finished: the scripted runs of a new game (tests/scripts) do not play the tutorial through yet.
    return static_cast<std::int32_t>(Model::TutorialState::Finished);
}

void RuneTutorialLink::ShowAdditionalTutorial(int state)
{
    if (state >= 0 && state < static_cast<int>(Model::AdditionalTutorialState::NumberOfAdditionalTutorialState)) {
        TutorialViewController::ShowAdditionalMessage(static_cast<Model::AdditionalTutorialState>(state));
    }
}

bool TownLockLink::IsTutorial() const
{
    return TutorialViewController::IsTutorial();
}

} // namespace View
