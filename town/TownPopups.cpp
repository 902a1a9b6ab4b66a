/*
 * Ties the town popups' paths to the code that builds them, in one call with no state of its own.
 * Two popups get their builder inline; the rest register through their own static functions.
 */
#include "town/TownPopups.h"

#include "data/view/layout/LayoutBuilder.h"
#include "shell/popup/PopupEnums.h"
#include "town/BuildingTouchPopup.h"
#include "town/MacroBlockPopup.h"
#include "town/panel/EditPopup.h"
#include "town/view/AutoRewards.h"
#include "town/view/CitizenRescuePopup.h"
#include "town/view/HeroPayment.h"
#include "town/view/RoadUpgradePopup.h"

namespace View {

void RegisterTownPopups()
{
    using PopupEnums::PopupPath;
    using PopupEnums::PopupType;
    MacroBlockPopup::Register();
    // The lambda adds the component to the root it is handed when the layout runs it.
    Layout::Register(PopupPath(PopupType::BuildingTouchPopup),
        [](Engine::GameObject& root) { root.AddComponent<BuildingTouchPopup>(); });
    Layout::Register(PopupPath(PopupType::EditPopup), [](Engine::GameObject& root) { root.AddComponent<EditPopup>(); });
    AutoRewards::RegisterTemplate();
    RoadUpgradePopup::RegisterPrefab();
    CitizenRescuePopup::RegisterPrefab();
    HeroPayment::RegisterPrefab();
}

} // namespace View
