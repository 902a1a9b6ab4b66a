#include "dungeon/view/CaptainViews.h"

#include <stdexcept>

#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SuperHeroHouse.h"
#include "dungeon/view/SuperHeroObject.h"
#include "dungeon/view/SuperHeroStateGoingToPortal.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/AtlasLibrary.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Colour.h"
#include "engine/ui/Sprite.h"
#include "shell/ResolutionHelper.h"
#include "shell/view/WidgetKit.h"
#include "town/view/Timer.h"
#include "town/view/TownArt.h"
#include "town/view/WalkersMessages.h"

namespace View {

namespace {

// Over the house's roof, the countdown on the left and the gem button on the right of its middle.
constexpr float HouseMiddle = ResolutionHelper::SuperHeroHouseWidth / 2.0f;
constexpr float ProgressY = 310;
constexpr float DoorY = 10;

void reviveTimer(Engine::GameObject& house, HeroViewController& controller)
{
    const std::string atlas = UI::AtlasLibrary::DefaultAtlas;
    Engine::GameObject& object = WidgetKit::Child(house, "ReviveTimer", {HouseMiddle - 56, ProgressY, 0});
    auto& timer = object.AddComponent<Timer>();
    timer.Progress = &WidgetKit::PixelPicture(
        WidgetKit::Child(object, "Progress"), atlas, "ui_timer_dial", TownArt::MarkDepth, {0.5f, 0.5f});
    timer.Progress->SetFill(UI::Sprite::FillDirection::Radial360);
    timer.Nidle = &WidgetKit::PixelPicture(
        WidgetKit::Child(object, "Nidle"), atlas, "ui_timer_needle", TownArt::MarkDepth + 1, {0, 0.5f});
    Engine::GameObject& plate = WidgetKit::Child(object, "Label", {0, -44, 0});
    WidgetKit::PixelPicture(plate, atlas, "ui_store_nameplate", TownArt::MarkDepth + 1, {0.5f, 0.5f})
        .SetDimensions(78, 28);
    timer.Label = &WidgetKit::PlainText(
        WidgetKit::Child(plate, "Text", {0, 1, 0}), 20, UI::Colour::FromHex("4A2E12"), TownArt::MarkDepth + 2);
    object.SetActive(false);
    controller.SuperHeroReviveTimer = &timer;
}

void completeButton(Engine::GameObject& house, HeroViewController& controller)
{
    Engine::GameObject& button = WidgetKit::Child(house, "CompleteButton", {HouseMiddle + 40, ProgressY, 0});
    UI::Sprite& gem = WidgetKit::PixelPicture(
        button, UI::AtlasLibrary::DefaultAtlas, "ui_complete_button", TownArt::MarkDepth, {0.5f, 0.5f});
    button.AddComponent<UI::BoxCollider>();
    gem.SetAutoResizeBoxCollider(true);
    gem.SetDimensions(gem.Width(), gem.Height());
    button.AddComponent<UI::Button>().AddOnClick([&controller] { controller.DoCaptainReviveComple(); });
    controller.CaptainReviveCompletePrice = &WidgetKit::PlainText(
        WidgetKit::Child(button, "CompletePrice", {12, 0, 0}), 22, UI::Colour::White(), TownArt::MarkDepth + 1);
    button.SetActive(false);
    controller.CaptainReviveCompleteButton = &button;
}

Engine::GameObject* named(Engine::Scene& scene, const std::string& name)
{
    for (Engine::GameObject* object : scene.Objects()) {
        if (object->Name() == name) {
            return object;
        }
    }
    return nullptr;
}

} // namespace

void CaptainViews::Build(Engine::Scene& scene)
{
    SuperHeroObject::RegisterPrefab();
    Engine::GameObject* home = named(scene, "HeroViewController");
    HeroViewController* controller = home != nullptr ? home->GetComponent<HeroViewController>() : nullptr;
    if (controller == nullptr) {
        throw std::logic_error("The captain needs the hero view controller");
    }
    // The town's house picture when the town is built; a bare strip gets an empty spot where the house stands.
    Engine::GameObject* picture = named(scene, "CaptainHouse");
    Engine::GameObject& house = picture != nullptr
        ? WidgetKit::Child(*picture, "SuperHeroHouse")
        : WidgetKit::Child(controller->TownLayer().Owner(), "SuperHeroHouse",
            {static_cast<float>(ResolutionHelper::VillageEntrySpace), ResolutionHelper::StorePositionY(), 0});
    reviveTimer(house, *controller);
    completeButton(house, *controller);
    controller->SuperHeroHouseObject = picture;
    controller->SuperHeroGenSpot = &WidgetKit::Child(house, "SuperHeroGenSpot", {HouseMiddle, DoorY, 0});
    controller->SuperHeroPrefeb = Engine::Resources::LoadPrefab(SuperHeroObject::PrefabPath);
}

void CaptainViews::InstallHooks()
{
    WalkersMessages::WalkingCaptain = []() -> Messanger* {
        HeroViewController* controller = HeroViewController::Instance();
        SuperHeroHouse* house = controller != nullptr ? controller->SuperHero() : nullptr;
        SuperHeroObject* captain = house != nullptr ? house->Captain() : nullptr;
        if (captain == nullptr || dynamic_cast<SuperHeroStateGoingToPortal*>(captain->CurrentState()) == nullptr) {
            return nullptr;
        }
        return captain;
    };
}

} // namespace View
