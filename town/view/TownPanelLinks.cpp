/*
 * Passes the strip's controls to the town panel and spreads a change of the village front's width
 * to the views that depend on it. Views without an instance are skipped.
 */
#include "town/view/TownPanelLinks.h"

#include "town/link/ITownBattleLink.h"
#include "town/panel/InGamePanel.h"
#include "town/view/BackPlane.h"
#include "town/view/FrontPlane.h"
#include "town/view/RoadViewController.h"
#include "town/view/SkyPlane.h"
#include "town/view/TownStrip.h"
#include "town/view/VillageEntranceView.h"

namespace View::TownPanelLinks {

void VillageFrontWidened(int width)
{
    if (RoadViewController* roads = RoadViewController::Instance()) {
        roads->AddOffsetX(width);
    }
    if (VillageEntranceView* entrance = VillageEntranceView::Instance()) {
        entrance->UpdateAll();
    }
    // Casting to the shared base lets three singletons of different types go through one loop.
    for (DecorationPlane* plane :
        {static_cast<DecorationPlane*>(FrontPlane::Instance()), static_cast<DecorationPlane*>(BackPlane::Instance()),
            static_cast<DecorationPlane*>(SkyPlane::Instance())}) {
        if (plane != nullptr) {
            plane->FitPlaneSize();
        }
    }
    // Told last, after the road, entrance and planes have been adjusted.
    Model::TownBattleLink->MarkLandChanged();
}

void Link(InGamePanel& panel, const TownStrip& strip)
{
    panel.GameScrollView = strip.ScrollView;
    panel.Grid = strip.Grid;
    panel.SClassStore = strip.SClassStore;
}

} // namespace View::TownPanelLinks
