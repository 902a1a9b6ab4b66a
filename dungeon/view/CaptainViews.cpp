/*
 * Instantiates the captain's house template and connects its parts to a hero view controller that
 * must already be in the scene. Build registers the templates, finds the controller, places the
 * house and lets bindHouse hand over the timer, button, price and spot. The captain's own prefab
 * is only loaded and passed on here, not instantiated.
 */
#include "dungeon/view/CaptainViews.h"

#include <stdexcept>

#include "dungeon/view/DungeonTemplates.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SuperHeroHouse.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "shell/ResolutionHelper.h"
#include "town/view/Timer.h"

namespace View {

namespace {

// Exact match on the name; with duplicates the first in the scene's order wins, and nullptr means
// none.
Engine::GameObject* named(Engine::Scene& scene, const std::string& name)
{
    for (Engine::GameObject* object : scene.Objects()) {
        if (object->Name() == name) {
            return object;
        }
    }
    return nullptr;
}

// Hands the house's countdown, gem button and door to the controller.
void bindHouse(const UI::Layout::TemplateRoot& house, HeroViewController& controller)
{
    using UI::Layout::Bind;
    // The dial's object carries the Timer, and the same sprite serves as its progress picture.
    UI::Sprite& dial = Bind<UI::Sprite>(house, "ReviveTimer");
    auto& timer = dial.Owner().AddComponent<Timer>();
    timer.Progress = &dial;
    timer.Nidle = &Bind<UI::Sprite>(house, "ReviveTimer/Nidle");
    timer.Label = &Bind<UI::Label>(house, "ReviveTimer/Label/Text");
    controller.SuperHeroReviveTimer = &timer;

    Engine::GameObject& button = Bind<UI::Sprite>(house, "CompleteButton").Owner();
    // The click handler holds the controller by reference, so the controller has to outlive the
    // button.
    button.AddComponent<UI::Button>().AddOnClick([&controller] { controller.DoCaptainReviveComple(); });
    controller.CaptainReviveCompleteButton = &button;
    controller.CaptainReviveCompletePrice = &Bind<UI::Label>(house, "CompleteButton/CompletePrice");
    controller.SuperHeroGenSpot = &Bind<UI::Widget>(house, "SuperHeroGenSpot").Owner();
}

} // namespace

void CaptainViews::Build(Engine::Scene& scene)
{
    // Both registrations come before the LoadPrefab calls below, which ask for templates by path.
    SuperHeroObject::RegisterPrefab();
    DungeonTemplates::Register();
    Engine::GameObject* home = named(scene, "HeroViewController");
    HeroViewController* controller = home != nullptr ? home->GetComponent<HeroViewController>() : nullptr;
    if (controller == nullptr) {
        // Thrown before the house is instantiated, so a failed build leaves no half-connected
        // house in the scene.
        throw std::logic_error("The captain needs the hero view controller");
    }
    // The town's house picture when the town is built; a bare strip gets an empty spot where the house stands.
    Engine::GameObject* picture = named(scene, "CaptainHouse");
    Engine::GameObject& house = Engine::Resources::LoadPrefab(HousePath)->Instantiate(
        picture != nullptr ? &picture->GetTransform() : &controller->TownLayer().Owner().GetTransform());
    // Under the picture the house keeps the template's own local position; only the bare strip
    // needs one set.
    if (picture == nullptr) {
        house.GetTransform().SetLocalPosition(
            {static_cast<float>(ResolutionHelper::VillageEntrySpace), ResolutionHelper::StorePositionY(), 0});
    }
    bindHouse(*house.GetComponent<UI::Layout::TemplateRoot>(), *controller);
    // Null on a bare strip, so readers of this field have to allow for that.
    controller->SuperHeroHouseObject = picture;
    controller->SuperHeroPrefeb = Engine::Resources::LoadPrefab(SuperHeroObject::PrefabPath);
}

} // namespace View
