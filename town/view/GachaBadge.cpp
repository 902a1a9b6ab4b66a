/*
 * m_waited starts at PollSeconds, so the first frame with a Badge set asks the shop link without
 * any wait.
 */
#include "town/view/GachaBadge.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "town/link/ITownShopLink.h"

namespace View {

void GachaBadge::Update()
{
    m_waited += Engine::Time::DeltaTime();
    if (m_waited < PollSeconds || Badge == nullptr) {
        return;
    }
    m_waited = 0;
    Badge->SetActive(Model::TownShopLink->CanDrawChest());
}

} // namespace View
