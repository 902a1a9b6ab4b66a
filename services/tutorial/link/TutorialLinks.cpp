/*
 * Answers the data, hero and town layers' tutorial questions by forwarding them to the tutorial
 * controller and its enums.
 */
#include "services/tutorial/link/TutorialLinks.h"

#include "services/tutorial/TutorialViewController.h"

namespace View {

std::int32_t TutorialStartLink::NewGameTutorialState()
{
    return static_cast<std::int32_t>(Model::TutorialState::Start);
}

void RuneTutorialLink::ShowAdditionalTutorial(int state)
{
    // The enum's last value serves as the bound: a number outside the range shows nothing.
    if (state >= 0 && state < static_cast<int>(Model::AdditionalTutorialState::NumberOfAdditionalTutorialState)) {
        TutorialViewController::ShowAdditionalMessage(static_cast<Model::AdditionalTutorialState>(state));
    }
}

bool TownLockLink::IsTutorial() const
{
    return TutorialViewController::IsTutorial();
}

} // namespace View
