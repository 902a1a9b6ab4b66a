#include "town/view/TownPanelLinks.h"

#include <memory>

#include "town/TownHooks.h"
#include "town/panel/InGamePanel.h"
#include "town/panel/PanelHooks.h"
#include "town/view/BackPlane.h"
#include "town/view/FrontPlane.h"
#include "town/view/RoadViewController.h"
#include "town/view/SkyPlane.h"
#include "town/view/StoreCellData.h"
#include "town/view/TownScene.h"
#include "town/view/TownStrip.h"
#include "town/view/VillageEntranceView.h"

namespace View::TownPanelLinks {
namespace {

void villageFrontWidened(int width)
{
    if (RoadViewController* roads = RoadViewController::Instance()) {
        roads->AddOffsetX(width);
    }
    if (VillageEntranceView* entrance = VillageEntranceView::Instance()) {
        entrance->UpdateAll();
    }
    for (DecorationPlane* plane : {static_cast<DecorationPlane*>(FrontPlane::Instance()),
             static_cast<DecorationPlane*>(BackPlane::Instance()), static_cast<DecorationPlane*>(SkyPlane::Instance())}) {
        if (plane != nullptr) {
            plane->FitPlaneSize();
        }
    }
    Model::TownHooks::MarkLandChanged();
}

} // namespace

void Install()
{
    PanelHooks::MakeStoreCellData = [](int) { return std::make_shared<StoreCellData>(); };
    PanelHooks::StoreEntrance = [] { return Engine::Vector3{TownScene::StoreEntranceX, 0, 0}; };
    PanelHooks::VillageFrontWidened = villageFrontWidened;
}

void Link(InGamePanel& panel, const TownStrip& strip)
{
    panel.GameScrollView = strip.ScrollView;
    panel.Grid = strip.Grid;
    panel.SClassStore = strip.SClassStore;
}

} // namespace View::TownPanelLinks
