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
    WorldRaidDragon* dragon = Model::WorldRaidBattleModel::Instance().GetEnemy();
    m_Target = Engine::WeakRef<WorldRaidDragon>(dragon);
    AttackDistance = Model::SuperHeroModel::Instance().getData().AttackRange.Value();
    m_movingPoints.clear();
    const Engine::Transform* space = m_parent != nullptr ? m_parent->GetTransform().Parent() : nullptr;
    if (dragon != nullptr && space != nullptr) {
        m_targetTransform = &dragon->GetTransform();
        const Engine::Vector3 at = Model::PositionIn(*m_targetTransform, *space);
        m_movingPoints.push_back({at.x, at.y, 0});
    }
    // The start signal may come before the first step.
    captain().SetAnimation(m_bWaiting ? "waiting" : "run", true);
}

void SuperHeroStateWorldRaidMove::Start()
{
    m_bWaiting = false;
    if (m_parent != nullptr) {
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
    if (std::sqrt(dx * dx + dy * dy) <= HeroStateWorldRaidMove::Reach(AttackDistance)) {
        captain().ChangeState(std::make_unique<SuperHeroStateWorldRaidFighting>(*this));
        return;
    }
    Moving(Engine::Time::DeltaTime(), MovingSpeed());
}

} // namespace View
