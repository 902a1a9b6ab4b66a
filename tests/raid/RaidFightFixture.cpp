/*
 * Sets up a raid fight for tests, with a plain widget in place of the arena screen. SetUp gives
 * the widget to the battle model, and StartFight has the model make the fighters, lays them out in
 * a grid and attaches ArenaStep, which then steps the model in each frame. The battle model is a
 * single shared instance, so TearDown has to clean it and take the area away from it before the
 * next test.
 */
#include "tests/raid/RaidFightFixture.h"

#include <stdexcept>

#include "data/SSClassHeroStatus.h"
#include "data/StoreStatus.h"
#include "data/ZadaradeveStatus.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "raid/state/HeroStateWorldRaidBase.h"

namespace RaidTest {

namespace {

// The arena's late step while the fight runs.
class ArenaStep final : public Engine::Component {
protected:
    void LateUpdate() override
    {
        Model::WorldRaidBattleModel& battle = Model::WorldRaidBattleModel::Instance();
        // While heroes are still being made the list is incomplete, so the model is left unstepped
        // until they are done.
        if (battle.IsFighting() && !battle.IsPreparingHeros()) {
            battle.Update(Engine::Time::DeltaTime());
        }
    }
};

} // namespace

void RaidFightFixture::SetUp()
{
    // Set ahead of the base SetUp, which is where the field is built.
    WithCaptain = true;
    HeroFieldFixture::SetUp();
    Engine::GameObject& arena = Engine::SceneManager::GetActiveScene().CreateObject("RaidArena");
    area = &arena.AddComponent<UI::Widget>();
    area->SetDimensions(AreaWidth, AreaHeight);
    battle.SetHerosArea(area);
}

void RaidFightFixture::TearDown()
{
    // The battle is cleaned while the area still exists, and the model lets go of the area before
    // it is destroyed, so the shared model keeps no pointer to a dead widget. One frame then
    // passes before the base takes the field down.
    battle.CleanUpBattle();
    battle.SetHerosArea(nullptr);
    if (area != nullptr) {
        area->Owner().Destroy();
    }
    Run(1);
    HeroFieldFixture::TearDown();
}

void RaidFightFixture::OpenStore(int type, bool unique)
{
    PutFinishedStore(type);
    Model::StoreStatus& store = Model::ZadaradeveStatus::Instance().getStatus(type);
    // Level 1 is what brings the enhanced hero.
    store.SetStoreLV(1);
    if (unique) {
        store.UniqueOpen();
    }
}

void RaidFightFixture::OpenSSClass(int type)
{
    Model::ZadaradeveStatus::Instance().getSSClassStatus(type)->Open();
}

View::WorldRaidDragon& RaidFightFixture::StartFight(int dragonType, Model::WorldRaidRepeatModel::Type kind, bool place)
{
    View::WorldRaidDragon& dragon = View::WorldRaidDragon::GetDragon(dragonType);
    dragon.GetTransform().SetParent(&area->GetTransform());
    dragon.GetTransform().SetLocalPosition({260, AreaHeight / 2.0f, 0});
    battle.PrepareNewBattle(dragon, kind, false);
    // The fighters are made by a routine on the area, so frames have to run before the list can be
    // used.
    area->StartRoutine(battle.PrepareHeros());
    if (!RunUntil([this] { return !battle.IsPreparingHeros(); }, 10, Frame)) {
        // Thrown because gtest's ASSERT macros work only in functions that return void.
        throw std::runtime_error("The fighters were not made");
    }
    // Without placing, neither ArenaStep nor the model's StartFight comes into play, and the test
    // steps the dragon itself.
    if (!place) {
        return dragon;
    }
    // The arena places the fighters from the next frame on, after the captain's first step.
    Run(1, Frame);
    if (View::SuperHeroObject* captain = battle.GetCaptain()) {
        captain->GetTransform().SetParent(&area->GetTransform());
        captain->GetTransform().SetLocalPosition({0, AreaHeight / 2.0f, 0});
        captain->Show(true);
    }
    // The cells are 80 wide and 120 high.
    const float cellWidth = AreaWidth / 13.0f;
    const float cellHeight = AreaHeight / 3.0f;
    const std::vector<View::HeroObject*> entries = battle.HeroList();
    for (std::size_t j = 0; j < entries.size(); ++j) {
        View::HeroObject* hero = entries[j];
        // An empty place is skipped but keeps its index, so the heroes after it stay in their own
        // cells.
        if (hero == nullptr) {
            continue;
        }
        Engine::Transform& at = hero->GetTransform();
        at.SetParent(&area->GetTransform());
        // Four heroes fill a column, and the columns go left from the centre. Entry 5 lands at x =
        // -160 and y = 120, with y used again as the depth.
        const float y = static_cast<float>(j % 4) * cellHeight;
        at.SetLocalPosition({-static_cast<float>(j / 4 + 1) * cellWidth, y, y});
        at.SetLocalScale({0.7f, 0.7f, 1});
        hero->Owner().SetActive(true);
        hero->SetAnimation("waiting", true);
    }
    // Comes after the loop, because dropping the empty places earlier would shift the grid
    // indices.
    battle.FinishPlacing();
    area->Owner().AddComponent<ArenaStep>();
    battle.StartFight();
    return dragon;
}

void RaidFightFixture::Fight(int frames, float seconds)
{
    Run(frames, seconds);
}

std::vector<View::HeroObject*> RaidFightFixture::Fighters() const
{
    return battle.HeroList();
}

View::HeroStateWorldRaidBase& RaidFightFixture::StateOf(View::HeroObject& hero)
{
    auto* state = hero.GetState<View::HeroStateWorldRaidBase>();
    // GetState gives null when the hero's current state is of another kind, for example before the
    // raid has given it one.
    if (state == nullptr) {
        throw std::logic_error("The hero has no raid state");
    }
    return *state;
}

int RaidFightFixture::CountNamed(const Engine::Transform& parent, const std::string& part)
{
    int count = 0;
    for (const Engine::Transform* child : parent.Children()) {
        if (!child->Owner().IsDestroyed() && child->Owner().Name().find(part) != std::string::npos) {
            ++count;
        }
        // The descent goes on below a match, so a matching object inside another matching one
        // counts as two.
        count += CountNamed(*child, part);
    }
    return count;
}

} // namespace RaidTest
