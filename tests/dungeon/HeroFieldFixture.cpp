/*
 * Builds a small running game around each hero test and takes it apart again afterwards. SetUp
 * installs fake platform services, resets shared state, creates a new game and a monster, then
 * builds the town, the field and the heroes in that order. The helpers between add stores and
 * heroes, advance simulated frames and end fights. Much of the state lives in singletons and
 * static hooks that outlast a test, so TearDown has to undo it before the next one starts.
 */
#include "tests/dungeon/HeroFieldFixture.h"

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/DecorationStatus.h"
#include "data/LandStatus.h"
#include "data/ObjectsStatus.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "dungeon/BattleModel.h"
#include "dungeon/BattleViews.h"
#include "dungeon/BossBooking.h"
#include "dungeon/DungeonHooks.h"
#include "dungeon/view/BattleFieldScene.h"
#include "dungeon/view/CaptainViews.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroState.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/HeroViews.h"
#include "engine/Find.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "heroes/HeroModel.h"
#include "platform/device/Device.h"
#include "platform/display/DesignSize.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/random/SeededRandom.h"
#include "shell/ResolutionHelper.h"
#include "tests/support/FakeDevice.h"
#include "town/DecorationModel.h"
#include "town/TownHooks.h"
#include "town/view/TownScene.h"

namespace DungeonTest {

using namespace Model;

void HeroFieldFixture::SetUp()
{
    Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
    Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
    // The fixed seed gives each test the same sequence of draws.
    Platform::Random::SetInstance(std::make_unique<Platform::SeededRandom>(20261227u));
    ui = std::make_unique<TestSupport::UiHarness>();
    LocaleManager::Reset();
    TextManager::Reset();
    DungeonHooks::Reset();
    BattleViews::Reset();
    game = std::make_unique<NewHeroFieldGame>();
    BuffStatus::Instance().Initialize();
    BuffStatus::Instance().Pulse(0);
    BossBooking::Instance().Restart();
    BattleModel& battle = BattleModel::Instance();
    battle.InitAsFirstPlay();
    battle.SetCaptainInField(false);
    battle.SetMonster(&monster);
    // A test that wants its own monster HP sets it after SetUp, because preparing the battle gives
    // the monster the floor's HP.
    NewMonster();

    // Stores come before the views because buildStrip places the village end by the number of
    // lands. A derived fixture therefore fills StoresBeforeTown and sets the flags before it calls
    // this SetUp.
    for (const int type : StoresBeforeTown) {
        PutFinishedStore(type);
    }
    Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
    if (FullTown) {
        View::TownScene::Build(scene);
    } else {
        buildStrip(scene);
    }
    View::BattleFieldScene::Build(scene);
    View::HeroViews::Build(scene);
    if (WithCaptain) {
        View::CaptainViews::Build(scene);
    }
    ui->RunFrames(1);
}

void HeroFieldFixture::buildStrip(Engine::Scene& scene)
{
    const auto child
        = [&scene](Engine::GameObject& parent, const char* name, Engine::Vector3 at) -> Engine::GameObject& {
        Engine::GameObject& object = scene.CreateObject(name);
        object.GetTransform().SetParent(&parent.GetTransform());
        object.GetTransform().SetLocalPosition(at);
        return object;
    };
    const Engine::Vector2 window{static_cast<float>(Engine::DesignWidth), static_cast<float>(Engine::DesignHeight)};
    // TearDown finds the root by this name, so the two must match.
    Engine::GameObject& town = scene.CreateObject("Town");
    Engine::GameObject& anchor = child(town, "TownAnchor", {-window.x / 2, window.y / 2, 0});
    Engine::GameObject& heroView = child(anchor, "HeroViewController", {});
    Engine::GameObject& scroll = child(heroView, "ScrollView", {});
    // The clip offset cancels the anchor's: in a 1000 by 600 window the anchor sits at (-500, 300)
    // and the offset is (500, -300), which centres the clip on the town's origin.
    scroll.AddComponent<UI::Panel>().SetClipping({window.x / 2, -window.y / 2}, window);
    ResolutionHelper::ScreenHeight = window.y;
    Engine::GameObject& grid = child(scroll, "StoreGrid", {});
    // The village end follows the last store, as the town's grid lays it out.
    const float end = static_cast<float>(
        ResolutionHelper::StoreStartPositionX() + ResolutionHelper::StoreWidth * Model::LandStatus::Instance().Count());
    Engine::GameObject& villageEnd = child(grid, "VillageEnd", {end, 0, 0});
    auto& footer = villageEnd.AddComponent<UI::Widget>();
    // With a horizontal pivot of 0 the footer starts at the village end and extends to the right
    // of it.
    footer.SetPivot({0, 1});
    footer.SetWidth(ResolutionHelper::VillageLastSpace);
}

void HeroFieldFixture::TearDown()
{
    // The frame after Destroy runs while the game and the harness still exist; both are released
    // further down.
    if (Engine::GameObject* town = Engine::FindObjectByName("Town")) {
        town->Destroy();
        ui->RunFrames(1);
    }
    // A test may have sped time up, and the scale is global.
    Engine::Time::SetTimeScale(1);
    BattleModel& battle = BattleModel::Instance();
    battle.InitAsFirstPlay();
    // The monster is a member of the fixture and dies with it, so the battle singleton must not
    // keep its address.
    battle.SetMonster(nullptr);
    HeroModel::Instance().SetController(nullptr);
    View::HeroState::ClearHeroLists();
    ObjectsStatus::Instance().Reset();
    DungeonHooks::Reset();
    BattleViews::Reset();
    TownHooks::IsTutorial = [] { return false; };
    TownHooks::SetHeroGenDelay = [](int, int) {};
    TownHooks::UpdateAllStoreCells = [] {};
    TownHooks::PlaceCitizen = [](int) {};
    TownHooks::KidnapCitizen = [](int) {};
    DecorationModel::Instance().SetViewController(nullptr);
    DecorationStatus::Instance().Reset();
    game.reset();
    ui.reset();
    LocaleManager::Reset();
    TextManager::Reset();
    // The platform services go last, after the game and the harness that were created on top of
    // them.
    Platform::Random::SetInstance(nullptr);
    Platform::Device::SetInstance(nullptr);
    Platform::Preferences::SetInstance(nullptr);
}

// Throws on a missing controller, so callers can use the reference unchecked and the test fails
// with a message.
View::HeroViewController& HeroFieldFixture::Controller() const
{
    View::HeroViewController* controller = View::HeroViewController::Instance();
    if (controller == nullptr) {
        throw std::logic_error("No hero view controller");
    }
    return *controller;
}

// Each call opens another land, even for a class that already has a store. Tests that call it once
// the views stand follow it with MarkLandChanged on the controller.
void HeroFieldFixture::PutFinishedStore(int storeType)
{
    LandStatus& lands = LandStatus::Instance();
    lands.SetLandForce(lands.OpenLand(), storeType);
}

View::HeroObject& HeroFieldFixture::Novice(int storeType, bool isEnhanced)
{
    return dynamic_cast<View::HeroObject&>(
        Controller().createNoviceForClass(static_cast<StoreType>(storeType), isEnhanced));
}

void HeroFieldFixture::Run(int count, double seconds)
{
    ui->RunFrames(count, seconds);
}

// Checks before each frame and once more after the last. With a limit of 1 and frames of 0.25 it
// runs at most four frames and five checks; a limit of 0 checks once and runs none. The condition
// may thus be called many times, and `seconds` must be above zero for the limit to be reached.
bool HeroFieldFixture::RunUntil(const std::function<bool()>& done, double limit, double seconds)
{
    for (double spent = 0; spent < limit; spent += seconds) {
        if (done()) {
            return true;
        }
        ui->RunFrames(1, seconds);
    }
    return done();
}

void HeroFieldFixture::NewMonster()
{
    BattleModel::Instance().prepareBattle();
}

void HeroFieldFixture::KillMonster()
{
    CommonStatus::Instance().BattleTimeWithThisMonster.SetValue(1);
    // The damage is the monster's HP at this moment, so one blow suffices even when a test has
    // raised it to 1'000'000'000'000.
    BattleModel::Instance().AttackMonster(monster.hp, BattleModel::NoClass, true);
}

} // namespace DungeonTest

namespace DungeonTest {

// The condition does the work: before each frame it kills the monster if anyone is in the field,
// which sends those heroes home. Heroes still on the road keep the playing count above zero, so
// the kills repeat as they arrive.
bool HeroFieldFixture::DrainField(double limit)
{
    return RunUntil(
        [this] {
            Model::BattleModel& battle = Model::BattleModel::Instance();
            if (!battle.InFieldHeros().empty()) {
                // A dead monster must be replaced first, since the kill takes its damage from the
                // current HP.
                if (!monster.IsAlive()) {
                    NewMonster();
                }
                KillMonster();
            }
            return Controller().PlayingCount() == 0;
        },
        limit);
}

} // namespace DungeonTest
