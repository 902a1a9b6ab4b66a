/*
 * Walks the captain to the dragon and then hands over to the fighting state. Initialize finds the
 * dragon and takes a first walk point, Start releases the captain and takes the point afresh, and
 * Update moves until the distance is within reach. The point is not refreshed between those calls,
 * so the walk does not follow a dragon that moves. An empty point list means there is nowhere to
 * go, and the captain stays put.
 */
#include "raid/state/SuperHeroStateWorldRaidMove.h"

#include <cmath>

#include "data/tables/SuperHeroDataFile.h"
#include "dungeon/ShotAim.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "heroes/SuperHeroModel.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "raid/state/HeroStateWorldRaidMove.h"
#include "raid/state/SuperHeroStateWorldRaidFighting.h"

namespace View {

SuperHeroStateWorldRaidMove::SuperHeroStateWorldRaidMove(SuperHeroState& previous)
    : SuperHeroStateWorldRaidBase(previous)
{
}

void SuperHeroStateWorldRaidMove::Initialize()
{
    SuperHeroState::Initialize();
    m_Target = Engine::WeakRef<WorldRaidDragon>(Model::WorldRaidBattleModel::Instance().GetEnemy());
    AttackDistance = Model::SuperHeroModel::Instance().getData().AttackRange.Value();
    aim();
    // The start signal may come before the first step.
    captain().SetAnimation(m_bWaiting ? "waiting" : "run", true);
}

void SuperHeroStateWorldRaidMove::aim()
{
    // Start aims a second time and Update reads the front of the list, so an old point left here
    // would win over the new one.
    m_movingPoints.clear();
    if (m_parent != nullptr) {
        HeroPosition = ownerTransform().LocalPosition();
    }
    WorldRaidDragon* dragon = m_Target.Get();
    const Engine::Transform* space = m_parent != nullptr ? m_parent->GetTransform().Parent() : nullptr;
    if (dragon == nullptr || space == nullptr) {
        return;
    }
    m_targetTransform = &dragon->GetTransform();
    // The captain moves in local coordinates, so the dragon's position has to be expressed in the
    // space of the captain's parent.
    const Engine::Vector3 at = Model::PositionIn(*m_targetTransform, *space);
    m_movingPoints.push_back({at.x, at.y, 0});
}

void SuperHeroStateWorldRaidMove::Start()
{
    m_bWaiting = false;
    // With no owner yet, clearing the flag is enough: Initialize aims and picks the run animation
    // itself.
    if (m_parent != nullptr) {
        aim();
        captain().SetAnimation("run", true);
    }
}

void SuperHeroStateWorldRaidMove::Update()
{
    SuperHeroState::Update();
    if (m_bWaiting || m_movingPoints.empty()) {
        return;
    }
    const Engine::Vector3 target = m_movingPoints.front();
    const float dx = HeroPosition.x - target.x;
    const float dy = HeroPosition.y - target.y;
    // Reach is shared with the heroes' walking state, so captain and heroes measure the distance
    // by the same rule.
    if (std::sqrt(dx * dx + dy * dy) <= HeroStateWorldRaidMove::Reach(AttackDistance)) {
        captain().ChangeState(std::make_unique<SuperHeroStateWorldRaidFighting>(*this));
        // This state has been replaced, so it must not move the captain any more.
        return;
    }
    Moving(Engine::Time::DeltaTime(), MovingSpeed());
}

} // namespace View
