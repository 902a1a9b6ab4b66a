/*
 * Walks a hero to the dragon and switches to the fighting state once it is within reach.
 * Initialize takes the dragon's position once, and Update measures against that stored point every
 * frame, after the base class has run the stun and slow timers.
 */
#include "raid/state/HeroStateWorldRaidMove.h"

#include <cmath>

#include "data/StoreType.h"
#include "dungeon/ShotAim.h"
#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "raid/state/HeroStateWorldRaidFighting.h"

namespace View {

namespace {

namespace HeroClass = Model::HeroClass;

constexpr float SlowedWalk = 3;

} // namespace

float HeroStateWorldRaidMove::Reach(std::int32_t attackDistance)
{
    // An attack distance of 1 leaves only ReachMargin; each further step adds AttackDistantFactor.
    return Model::WorldRaidBattleModel::AttackDistantFactor * static_cast<float>(attackDistance - 1) + ReachMargin;
}

void HeroStateWorldRaidMove::Initialize()
{
    HeroStateReadyForFight::Initialize();
    HeroObject* hero = ParentHero();
    if (hero != nullptr && hero->HPProgressFrame != nullptr) {
        hero->HPProgressFrame->Owner().SetActive(false);
    }
    WorldRaidDragon* dragon = Model::WorldRaidBattleModel::Instance().GetEnemy();
    m_Target = Engine::WeakRef<WorldRaidDragon>(dragon);
    if (dragon != nullptr && field() != nullptr) {
        const Engine::Vector3 at = Model::PositionIn(dragon->GetTransform(), *field());
        // Flattened to z = 0, as the reach test uses only x and y.
        targetPosition = {at.x, at.y, 0};
    }
    m_movingPoints = {targetPosition};
    if (m_fStunSeconds <= 0 && m_parent != nullptr && !m_bIsDead) {
        m_parent->SetAnimation("walking", true);
    }
    movingSpeed = MovingSpeed();
    // The count is 0 only on the first walk, so these classes do not try the skill again after a
    // knockback.
    if (m_lifeCycle == 0 && (Class() == HeroClass::Archer || Class() == HeroClass::Angel)) {
        trySkill();
    }
}

void HeroStateWorldRaidMove::Update()
{
    HeroStateWorldRaidBase::Update();
    if (m_bIsDead) {
        return;
    }
    if (m_fStunSeconds > 0) {
        // Remembered so that the walking animation is restarted once, in the first frame after the
        // stun.
        m_befStunSecond = true;
        return;
    }
    if (m_befStunSecond) {
        m_befStunSecond = false;
        if (m_parent != nullptr) {
            m_parent->SetAnimation("walking", true);
        }
    }
    const float dx = HeroPosition.x - targetPosition.x;
    const float dy = HeroPosition.y - targetPosition.y;
    if (std::sqrt(dx * dx + dy * dy) <= Reach(AttackDistance())) {
        // Raised before the switch, so the fighting state copies the new count.
        ++m_lifeCycle;
        switchTo(Make<HeroStateWorldRaidFighting>());
        return;
    }
    if (m_movingPoints.empty()) {
        m_movingPoints = {targetPosition};
    }
    // A slowed hero also walks at a third of its speed, 100 instead of 300.
    Moving(Engine::Time::DeltaTime(), m_slowAttackSpeedDuration > 0 ? movingSpeed / SlowedWalk : movingSpeed);
}

HeroState* HeroStateWorldRaidMove::Clone()
{
    // The fight's list of kept states owns the copy, so the caller must not delete it.
    auto& copy = Make<HeroStateWorldRaidMove>();
    copy.CopyStat(*this);
    return &copy;
}

} // namespace View
