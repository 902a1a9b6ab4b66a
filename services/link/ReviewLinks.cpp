/*
 * Connects both links to one review controller: the dungeon calls its static Popup, the shell adds
 * it as a component.
 */
#include "services/link/ReviewLinks.h"

#include "engine/GameObject.h"
#include "services/view/ReviewViewController.h"

namespace View {

void DungeonReviewLink::ReviewPopup()
{
    ReviewViewController::Popup();
}

void ShellReviewLink::AddReviewFollowUp(Engine::GameObject& popup)
{
    popup.AddComponent<ReviewViewController>();
}

} // namespace View
