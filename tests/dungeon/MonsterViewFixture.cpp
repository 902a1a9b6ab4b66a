/*
 * Builds and loads a scene with the battle field and the monster's views, then takes it apart
 * again after each test. The constructor installs the widget system, registers and loads the scene
 * and runs a frame before it keeps the field. The helpers then advance the engine frame by frame
 * until the monster reaches a state, or strike it through the battle model as a hero would. The
 * lookups throw when nothing is found, so a test stops with a message and not on a null pointer.
 */
#include "tests/dungeon/MonsterViewFixture.h"

#include <stdexcept>

#include "data/CommonStatus.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/BattleFieldScene.h"
#include "dungeon/view/MonsterObject.h"
#include "dungeon/view/MonsterViewController.h"
#include "dungeon/view/MonsterViews.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "shell/ResolutionHelper.h"

namespace DungeonTest {

MonsterViewFixture::MonsterViewFixture()
{
    UI::UISystem::Install(engine.Loop());
    // Registering only stores the recipe; the objects come into being when the scene is loaded
    // below.
    Engine::SceneManager::RegisterScene("MonsterViews", [](Engine::Scene& scene) {
        Engine::GameObject& strip = scene.CreateObject("Town");
        strip.AddComponent<UI::Panel>();
        Engine::GameObject& grid = scene.CreateObject("StoreGrid");
        grid.GetTransform().SetParent(&strip.GetTransform());
        // The village end's left edge where the field then starts at the screen's top left.
        grid.GetTransform().SetLocalPosition({-720 - static_cast<float>(ResolutionHelper::VillageLastSpace), 380, 0});
        Engine::GameObject& end = scene.CreateObject("VillageEnd");
        end.GetTransform().SetParent(&grid.GetTransform());
        // The same constant as in the grid's offset: the two cancel out and put the start of the
        // field at -720, so they have to change together.
        end.AddComponent<UI::Widget>().SetWidth(ResolutionHelper::VillageLastSpace);
        // The field sits on the end of the strip, so the strip is created first.
        View::BattleFieldScene::Build(scene);
        View::MonsterViews::Build(scene);
    });
    Engine::SceneManager::LoadScene("MonsterViews");
    // Gives the views their start, in which the real monster view takes over from the fake one.
    Frames();
    field = &View::BattleFieldScene::Field(Engine::SceneManager::GetActiveScene());
}

MonsterViewFixture::~MonsterViewFixture()
{
    // The time scale is global and would carry over into the next test.
    Engine::Time::SetTimeScale(1);
    for (Engine::GameObject* object : Engine::SceneManager::GetActiveScene().Objects()) {
        // Only the roots are destroyed here; their children belong to them.
        if (object->GetTransform().Parent() == nullptr) {
            object->Destroy();
        }
    }
    // Runs the destruction while the engine and the battle links still exist, since members and
    // the base class go only after this body.
    Frames();
}

void MonsterViewFixture::UntilFighting()
{
    // The limit of 200 frames, about three seconds at 64 frames per second, turns a monster that
    // never gets there into a failure and not an endless loop.
    for (int frame = 0; frame < 200 && Monster().CurrentState() != View::MonsterObject::State::Fighting; ++frame) {
        Frames();
    }
    // A fatal failure leaves only this helper; the calling test goes on with its next line.
    ASSERT_EQ(Monster().CurrentState(), View::MonsterObject::State::Fighting);
}

void MonsterViewFixture::KillRealMonster(float seconds)
{
    // The clock is set before the hit, because the kill happens inside AttackMonster.
    Model::CommonStatus::Instance().BattleTimeWithThisMonster.SetValue(seconds);
    // Strikes for exactly the HP left, without a class so that no resistance reduces it. A monster
    // still fading in has 0 HP, so wait for the fight first.
    Model::BattleModel::Instance().AttackMonster(Monster().getHP(), Model::BattleModel::NoClass, true);
}

View::MonsterObject& MonsterViewFixture::Monster()
{
    View::MonsterObject* monster = View::MonsterObject::Instance();
    if (monster == nullptr) {
        throw std::logic_error("no monster view");
    }
    return *monster;
}

View::MonsterViewController& MonsterViewFixture::Controller()
{
    View::MonsterViewController* controller = View::MonsterViewController::Instance();
    if (controller == nullptr) {
        throw std::logic_error("no monster view controller");
    }
    return *controller;
}

Engine::GameObject& MonsterViewFixture::Find(const std::string& name)
{
    // Inactive ones too, which the engine's find skips.
    for (Engine::GameObject* object : Engine::SceneManager::GetActiveScene().Objects()) {
        // Names need not be unique; the first match in the scene's order wins.
        if (object->Name() == name) {
            return *object;
        }
    }
    throw std::logic_error("no object " + name);
}

} // namespace DungeonTest
