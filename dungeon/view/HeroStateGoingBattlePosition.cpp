/*
 * Walks a hero from the field portal to its place in the battle and then hands it to the fighting
 * state. Get takes a state from the pool, copies the previous one into it and lays a route of a
 * single point. Initialize enters the hero in the battle, passes it through the gates, fixes its
 * speed and sets off the entry skills. Update moves it until Moving reports the end of the route,
 * then builds HeroStateFighting from this state.
 */
#include "dungeon/view/HeroStateGoingBattlePosition.h"

#include "data/CaptainCostume.h"
#include "data/CommonHeader.h"
#include "data/StoreType.h"
#include "data/SuperHeroStatus.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/DungeonDecoBarrierGate.h"
#include "dungeon/view/DungeonDecoDuplicatorGate.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroStateFighting.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/SuperHeroModel.h"

namespace View {

namespace {

namespace HeroClass = Model::HeroClass;

// The classes whose skill rolls once as they come out of the portal.
bool rollsOnEntry(std::int32_t type)
{
    switch (type) {
    case 0: // Warrior
    case 2: // Thief
    case 3: // Archer
    case 13: // Paladin
    case 14: // ElfWarrior
    case 16: // Angel
    case 21: // Alchemist
        return true;
    default:
        return false;
    }
}

} // namespace

HeroStateGoingBattlePosition& HeroStateGoingBattlePosition::Get(const HeroStateReadyForFight& previous)
{
    HeroStateGoingBattlePosition& state = StatePool<HeroStateGoingBattlePosition>::getObject();
    state.Initializer(StateType, previous);
    state.m_bIsLoaded = false;
    HeroViewController* controller = state.Controller;
    if (controller != nullptr && state.m_parent != nullptr) {
        // AttackDistance() reads the stat that Initializer has just copied, so this has to come
        // after it.
        state.m_battlePosition = controller->BattleFieldPosition(static_cast<float>(state.AttackDistance()));
        Engine::Transform& hero = state.m_parent->GetTransform();
        if (controller->BattleField != nullptr) {
            // The portal's position set below is a local one, so the hero gets its new parent
            // first.
            hero.SetParent(&controller->BattleField->GetTransform());
        }
        if (controller->FieldPortal != nullptr) {
            hero.SetLocalPosition(controller->FieldPortal->GetTransform().LocalPosition());
        }
        state.m_movingPoints = {state.m_battlePosition};
    }
    return state;
}

HeroState* HeroStateGoingBattlePosition::Clone()
{
    // Get runs the copying Initializer, so the twin starts with the original's current hit points
    // and shares its stat object.
    HeroStateGoingBattlePosition& twin = Get(*this);
    twin.m_myNumber.SetValue(takeSerialNumber());
    return &twin;
}

void HeroStateGoingBattlePosition::Initialize()
{
    HeroStateReadyForFight::Initialize();
    HeroObject* hero = ParentHero();
    if (hero == nullptr) {
        return;
    }
    Model::BattleModel::Instance().AddBattleField(*hero);
    hero->SetAnimation("walking", true);
    // Get clears this flag and JustLoaded sets it; while it is set, both gates are left out but
    // the entry skills below still run.
    if (!m_bIsLoaded) {
        if (DungeonDecoDuplicatorGate* gate = DungeonDecoDuplicatorGate::Instance()) {
            gate->Entrance(*hero);
        }
        if (DungeonDecoBarrierGate* gate = DungeonDecoBarrierGate::Instance()) {
            gate->Entrance(*hero);
        }
    }
    m_speed = MovingSpeed();
    entrySkills();
}

void HeroStateGoingBattlePosition::entrySkills()
{
    // Initialize has already returned if there is no hero, so the pointer is not tested again.
    HeroObject& hero = *ParentHero();
    const std::int32_t type = Class();
    if (type == HeroClass::Priest) {
        Model::BattleModel& battle = Model::BattleModel::Instance();
        if (IsEpic()) {
            const float rate = Model::CommonHeader::Instance().HeroSkillRate[HeroClass::Priest].Value();
            if (battle.AddBarrierProbabilityAtLeastOne(rate) >= 2) {
                hero.ShowSkillIcon();
            }
        } else {
            battle.AddBarrierCountToHero(1);
        }
        RescueEffect();
    } else if (rollsOnEntry(type)) {
        trySkill();
    }
}

void HeroStateGoingBattlePosition::Update()
{
    HeroStateReadyForFight::Update();
    float speed = m_speed;
    if (Model::BattleModel::Instance().CaptainInField()
        && Model::SuperHeroStatus::Instance().Get().IsOpendCostume(Model::CaptainCostume::Raincoat)) {
        // Worked on a local copy, so the percentage does not pile up from update to update and
        // ends when the captain leaves: speed 50 with an effect of 20 gives 50 + 50 * 20 / 100 =
        // 60.
        speed += speed * Model::SuperHeroModel::Instance().CostumeEffect(Model::CaptainCostume::Raincoat) / 100;
    }
    if (!Moving(Engine::Time::DeltaTime(), speed)) {
        if (HeroObject* hero = ParentHero()) {
            hero->ChangeState(HeroStateFighting::Get(*this));
        }
    }
}

void HeroStateGoingBattlePosition::JustLoaded()
{
    if (Controller != nullptr && Controller->BattleField != nullptr && m_parent != nullptr) {
        m_parent->GetTransform().SetParent(&Controller->BattleField->GetTransform());
    }
    m_bIsLoaded = true;
    HeroStateReadyForFight::JustLoaded();
}

} // namespace View
