/*
 * Takes the captain from the field's portal to its fighting place and then hands over to
 * SuperHeroStateFighting. The constructor that takes a previous state sets up the walk, while a
 * loaded state keeps its saved waypoints and is only put back under the battle field. Both ways
 * report the captain as in the field.
 */
#include "dungeon/view/SuperHeroStateGoingToBattlePosition.h"

#include "data/CommonStatus.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SuperHeroStateFighting.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "heroes/SuperHeroModel.h"

namespace View {

namespace {

// The tutorial should not keep the player waiting for the captain.
constexpr float TutorialSpeedFactor = 3;

} // namespace

SuperHeroStateGoingToBattlePosition::SuperHeroStateGoingToBattlePosition()
    : SuperHeroState(GoingToBattlePosition)
{
}

SuperHeroStateGoingToBattlePosition::SuperHeroStateGoingToBattlePosition(const SuperHeroState& previous)
    : SuperHeroState(GoingToBattlePosition, previous)
{
    if (Controller != nullptr && Controller->BattleField != nullptr) {
        const auto range = static_cast<float>(Model::SuperHeroModel::Instance().getData().AttackRange.Value());
        const Engine::Vector3 target = Controller->BattleFieldPosition(range);
        Engine::Transform& owner = ownerTransform();
        // The parent is set before the position, because a local position is relative to the
        // parent. The single waypoint is the place BattleFieldPosition gives for the captain's
        // attack range.
        owner.SetParent(&Controller->BattleField->GetTransform());
        if (Controller->FieldPortal != nullptr) {
            owner.SetLocalPosition(Controller->FieldPortal->GetTransform().LocalPosition());
        }
        m_movingPoints = {target};
    }
    Model::BattleModel::Instance().SetCaptainInField(true);
}

void SuperHeroStateGoingToBattlePosition::Initialize()
{
    SuperHeroState::Initialize();
    captain().setHPLabelText();
}

void SuperHeroStateGoingToBattlePosition::Update()
{
    SuperHeroState::Update();
    // The speed is picked once, so a tutorial that ends during the walk does not change the pace.
    // A speed of 2 becomes 6 while the tutorial runs.
    if (m_Speed < 0) {
        m_Speed = MovingSpeed();
        if (Model::CommonStatus::Instance().TutorialState() != Model::CommonStatus::TutorialFinishedState) {
            m_Speed *= TutorialSpeedFactor;
        }
    }
    if (!Moving(Engine::Time::DeltaTime(), m_Speed)) {
        captain().ChangeState(std::make_unique<SuperHeroStateFighting>(*this));
    }
}

void SuperHeroStateGoingToBattlePosition::JustLoaded()
{
    placeInField();
    Model::BattleModel::Instance().SetCaptainInField(true);
}

} // namespace View
