/*
 * Walks a tower hero toward its target and then hands it to the fighting state. Initialize picks
 * the target and starts the walk, and Update re-aims at the target's current position until it is
 * in range or the walk ends. Both endings attach a HeroStateBattleTowerFighting built from this
 * state, which is how the shared base data carries over.
 */
#include "tower/state/HeroStateBattleTowerFindTarget.h"

#include "data/CommonHeader.h"
#include "data/StoreType.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroSkill.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tower/BattleTowerModel.h"
#include "tower/state/HeroStateBattleTowerFighting.h"
#include "tower/state/TowerFighterStates.h"

namespace View {

namespace {

namespace HeroClass = Model::HeroClass;

} // namespace

std::unique_ptr<HeroStateBattleTowerFindTarget> HeroStateBattleTowerFindTarget::Get(bool isEnemy)
{
    return std::make_unique<HeroStateBattleTowerFindTarget>(isEnemy);
}

std::unique_ptr<HeroStateBattleTowerFindTarget> HeroStateBattleTowerFindTarget::Get(
    const HeroStateBattleTowerBase& previous)
{
    return std::make_unique<HeroStateBattleTowerFindTarget>(previous);
}

HeroStateBattleTowerFindTarget::HeroStateBattleTowerFindTarget(bool isEnemy)
    : HeroStateBattleTowerBase(isEnemy)
{
    HeroState::Initializer(FindTargetState);
}

HeroStateBattleTowerFindTarget::HeroStateBattleTowerFindTarget(const HeroStateBattleTowerBase& previous)
    : HeroStateBattleTowerBase(FindTargetState, previous)
{
}

// The model's state store owns the copy and the caller gets a plain pointer. The cloned object
// must take the state up before the next Release, which drops states without an owner.
HeroState* HeroStateBattleTowerFindTarget::Clone()
{
    return &model().States().Keep(Get(*this));
}

void HeroStateBattleTowerFindTarget::Initialize()
{
    HeroStateReadyForFight::Initialize();
    findTarget();
    if (m_Target != nullptr) {
        m_movingPoints = {m_Target->GetTransform().LocalPosition()};
        if (m_parent != nullptr) {
            m_parent->SetAnimation("walking", true);
        }
    }
    // Target, path and animation are already set here, which matters because the skill may switch
    // or clone the hero.
    if (m_lifeCycle == 0) {
        trySkill();
    }
}

void HeroStateBattleTowerFindTarget::Update()
{
    if (!stepBase()) {
        return;
    }
    if (TargetIsClose()) {
        attachNext(HeroStateBattleTowerFighting::Get(*this));
        return;
    }
    // A replacement target is not checked for range until the next step, so the hero makes one
    // move toward it first.
    if (!targetAlive()) {
        findTarget();
    }
    if (m_Target == nullptr) {
        return;
    }
    // The path is a single point, rebuilt on each walking step because the target may move too.
    m_movingPoints = {m_Target->GetTransform().LocalPosition()};
    if (!Moving(Engine::Time::DeltaTime(), MovingSpeed())) {
        attachNext(HeroStateBattleTowerFighting::Get(*this));
    }
}

void HeroStateBattleTowerFindTarget::trySkill()
{
    HeroObject* hero = ParentHero();
    if (hero == nullptr) {
        return;
    }
    const std::int32_t type = Class();
    switch (type) {
    case HeroClass::Priest: {
        if (IsEpic()) {
            // The class number doubles as the index into the rate table, so the table's order must
            // follow the class numbers.
            const float chance
                = Model::CommonHeader::Instance().HeroSkillRate.at(static_cast<std::size_t>(type)).Value();
            // A result of 1 shows no skill figure; 2 or more does.
            if (model().AddBarrierProbabilityAtLeastOne(chance, m_isEnemy) > 1 && hero->Skill != nullptr) {
                hero->Skill->Show();
            }
        } else {
            model().AddBarrierCountToHero(1, m_isEnemy);
        }
        RescueEffect();
        return;
    }
    case HeroClass::Warrior:
    case HeroClass::Thief:
    case HeroClass::Archer:
    case HeroClass::Paladin:
    case HeroClass::ElfWarrior:
    case HeroClass::Angel: {
        // Taken before the roll so that the gain can be measured: 1000 before and 1300 after
        // reports 300 to the model, and an unchanged maximum reports 0.
        const std::int64_t before = MaxHP();
        hero->TrySkill();
        // The roll may have switched or cloned the hero; this state's own HP gain is what the side gained.
        if (type != HeroClass::Angel) {
            model().HPIncreased(MaxHP() - before, m_isEnemy);
        }
        return;
    }
    default:
        return;
    }
}

} // namespace View
