/*
 * Moves a hero backward along the upper half of an ellipse, then waits briefly and hands over to a
 * new walking state. Initialize fixes the curve from the hero's position and the width of the
 * heroes' area, Update advances along it each frame, and walkAgain makes the switch if this state
 * is still the hero's current one.
 */
#include "raid/state/HeroStateWorldRaidFlyingKnockback.h"

#include <algorithm>
#include <cmath>

#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "platform/random/Random.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/state/HeroStateWorldRaidMove.h"

namespace View {

void HeroStateWorldRaidFlyingKnockback::Initialize()
{
    HeroStateReadyForFight::Initialize();
    HeroObject* hero = ParentHero();
    if (hero != nullptr && hero->HPProgressFrame != nullptr) {
        hero->HPProgressFrame->Owner().SetActive(false);
    }
    m_bFinished = false;
    m_trans = &ownerTransform();
    const Engine::Vector3 at = m_trans->LocalPosition();
    m_srcX = at.x;
    m_srcY = at.y;
    Platform::Random& random = Platform::Random::Instance();
    // The landing height differs from the start by -50 to 100.
    m_randY = random.Range(0.0f, 150.0f) - 50;
    const UI::Widget* area = Model::WorldRaidBattleModel::Instance().HerosArea();
    const float width = area != nullptr ? static_cast<float>(area->Width()) : 0.0f;
    // Starting at x = 100 with a width of 600 and a draw of 20, a is 340 and the landing is 680
    // further back, at -580. That is the draw minus the width, whatever the start.
    a = (m_srcX + width - static_cast<float>(random.Range(0, 60))) * 0.5f;
    // A flight needs some width: a hero at the area's left edge still jumps.
    a = std::max(a, 1.0f);
    m_curX = a;
    b = 0.8f * a;
    powA = a * a;
    powB = b * b;
    m_offsetX = 0;
    if (m_parent != nullptr && !m_bIsDead) {
        m_parent->SetAnimation("dead", false);
    }
}

void HeroStateWorldRaidFlyingKnockback::Update()
{
    HeroStateWorldRaidBase::Update();
    if (m_bFinished || m_trans == nullptr) {
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    // m_curX runs from a down to -a; stopping it there keeps the root below from going negative.
    m_curX = std::max(m_curX - XSpeed * dt, -a);
    m_offsetX = std::min(m_offsetX + XSpeed * dt, 2 * a);
    float y = m_srcY + std::sqrt(powB * (1 - m_curX * m_curX / powA));
    if (std::isnan(y)) {
        y = m_srcY;
    }
    // The height difference is blended in over the second half, so the path has no jump at the
    // top.
    if (m_offsetX > a) {
        y += m_randY * std::min(1.0f, (m_offsetX - a) / a);
    }
    const Engine::Vector3 at = m_trans->LocalPosition();
    m_trans->SetLocalPosition({m_srcX - m_offsetX, y, at.z});
    HeroPosition = m_trans->LocalPosition();
    if (m_offsetX >= 2 * a) {
        m_bFinished = true;
        if (HeroObject* hero = ParentHero()) {
            hero->StartRoutine(walkAgain(m_fight));
        }
    }
}

Engine::Routine HeroStateWorldRaidFlyingKnockback::walkAgain(std::uint64_t fight)
{
    co_await Engine::WaitForSeconds(LandingWait);
    HeroObject* hero = ParentHero();
    // Another knockback or the breath may have taken over meanwhile; then that state goes on.
    if (hero == nullptr || m_bIsDead || hero->CurrentState() != this
        || !Model::WorldRaidBattleModel::Instance().IsCurrentFight(fight)) {
        co_return;
    }
    // Raised before the switch so that the walking state copies a count above 0 and skips its
    // opening skill.
    ++m_lifeCycle;
    switchTo(Make<HeroStateWorldRaidMove>());
}

} // namespace View
