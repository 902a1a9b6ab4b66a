#include "app/GameWiring.h"

#include <cstdint>

#include "dungeon/view/CaptainViews.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "heroes/HeroesWiring.h"
#include "town/TownHooks.h"
#include "town/TownWiring.h"
#include "town/panel/ControllPanel.h"
#include "town/panel/PanelHooks.h"
#include "town/panel/ResourcePanel.h"
#include "town/view/AutoRewardPopup.h"
#include "town/view/DecorationViewController.h"
#include "town/view/OfflineRewardPopup.h"
#include "town/view/TownPanelLinks.h"

namespace App {
namespace {

// A placed decoration ends a running town edit, and the decoration button reaches the decoration view; the town's
// models redraw the wallet through the panel.
void installTownPanels()
{
    Model::TownHooks::EditCancel = [] {
        if (View::ControllPanel* panel = View::ControllPanel::Instance()) {
            panel->EditCancel();
        }
    };
    View::PanelHooks::DecorationButton = [] {
        Engine::GameObject* object = Engine::FindObjectByName("DecorationViewController");
        if (auto* view = object != nullptr ? object->GetComponent<View::DecorationViewController>() : nullptr) {
            view->PurchaseDecorationButton();
        }
    };
    Model::TownHooks::UpdateResourcePanel = [] {
        if (View::ResourcePanel* panel = View::ResourcePanel::Instance()) {
            panel->UpdateResource();
        }
    };
}

// What the rewards model paid or granted shows in the town's reward popups.
void installRewardPopups()
{
    Model::TownHooks::OpenOfflineRewardPopup
        = [](std::int64_t gold, std::int64_t fame) { View::OfflineRewardPopup::Show(gold, fame); };
    Model::TownHooks::OpenAutoRewardPopup = [](const std::string& text) { View::AutoRewardPopup::Show(text); };
}

// The town tells the hero views when its lands moved, so they measure the road's portal again.
void installHeroViews()
{
    Model::TownHooks::MarkLandChanged = [] {
        if (View::HeroViewController* heroes = View::HeroViewController::Instance()) {
            heroes->MarkLandChanged();
        }
    };
}

} // namespace

void InstallGameWiring()
{
    Model::InstallTownPopups();
    installRewardPopups();
    Model::InstallHeroesHooks();
    installHeroViews();
    View::CaptainViews::InstallHooks();
    installTownPanels();
    View::TownPanelLinks::Install();
}

} // namespace App
