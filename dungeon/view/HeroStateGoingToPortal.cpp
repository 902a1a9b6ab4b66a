/*
 * Moves an equipped hero through the town to the portal and there either removes it or sends it on
 * to the battle. Both getters end in startWalk, which resets the counters; Initialize lays the
 * route, and Update gathers frame time, follows a shifted portal and makes the material check
 * once. A hero outside the scrolled view moves in bigger, rarer steps, so the gathered time and
 * the skip count are reset together after a move.
 */
#include "dungeon/view/HeroStateGoingToPortal.h"

#include <cmath>

#include "data/ObjectsStatus.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroStateGoingBattlePosition.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/HeroStat.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/SSClassHeroModel.h"
#include "heroes/StatValue.h"

namespace View {

namespace {

// Hidden, the hero lets four updates pass and moves on the fifth by the summed time: at 0.02 s an
// update that is one step of 0.1 s.
constexpr std::int32_t HiddenSkips = 4;

} // namespace

void HeroStateGoingToPortal::startWalk()
{
    m_bIsShowing = true;
    m_totalTime = 0;
    m_skipUpdateCount = 0;
    m_timeDelta = 0;
    // Works on the stat that Initializer loaded, so startWalk has to come after it.
    Stat().DamageStat().Accum(0, Model::CoinResearchModel::Instance().DungeonEffect(Class()));
}

HeroStateGoingToPortal& HeroStateGoingToPortal::Get(HeroState& novice, HeroObject* hero, HeroViewController* controller)
{
    HeroStateGoingToPortal& state = StatePool<HeroStateGoingToPortal>::getObject();
    state.Initializer(StateType, novice, hero, controller);
    state.startWalk();
    state.m_didCheckSacrify = false;
    return state;
}

HeroStateGoingToPortal& HeroStateGoingToPortal::GetSSClass(
    std::int32_t type, HeroObject* hero, HeroViewController* controller)
{
    HeroStateGoingToPortal& state = StatePool<HeroStateGoingToPortal>::getObject();
    state.Initializer(StateType, std::make_shared<Model::HeroStatHolder>(type), hero, controller);
    state.startWalk();
    // No SS class is ever a material class.
    state.m_didCheckSacrify = true;
    return state;
}

void HeroStateGoingToPortal::Initialize()
{
    HeroStateReadyForFight::Initialize();
    HeroObject* hero = ParentHero();
    if (m_movingPoints.empty() && Controller != nullptr) {
        const Engine::Vector3 p = ownerTransform().LocalPosition();
        const float y = Controller->heroGenSpot().y;
        const Engine::Vector3 portal = Controller->getPortalPosition();
        portalPosition = {portal.x, y, portal.z};
        // First straight to the road's height, then along it: from (100, 50) with the spawn height
        // at 20 and the portal at x 600, the points are (100, 20) and (600, 20).
        m_movingPoints = {{p.x, y, 0}, portalPosition};
    }
    if (hero != nullptr) {
        InVillagePurchasedHeros().push_back(hero);
    }
    m_speed = MovingSpeed();
    m_bHasSpeedApplied = HasBonus(Bonus::SpeedApplied);
}

void HeroStateGoingToPortal::checkVisibility()
{
    HeroObject* hero = ParentHero();
    if (hero == nullptr || Controller == nullptr) {
        return;
    }
    const float sx = Controller->ScrollOffset();
    const float w = Controller->ScrollWidth();
    const float x = HeroPosition.x;
    // With an offset of -500 and a width of 1000 the view spans x 500 to 1500; the margin of 70
    // keeps a hero at 440 showing and hides one at 420.
    m_bIsShowing = -sx <= x + VisibilityMargin && x - VisibilityMargin <= w - sx;
    Skeletal::SkeletonAnimation* figure = hero->HeroAnimation();
    if (figure != nullptr && figure->Owner().ActiveSelf() != m_bIsShowing) {
        figure->Owner().SetActive(m_bIsShowing);
        hero->showHPGauge(m_bIsShowing);
    }
}

void HeroStateGoingToPortal::Update()
{
    HeroStateReadyForFight::Update();
    checkVisibility();
    m_timeDelta += Engine::Time::DeltaTime();
    if (!m_bIsShowing && m_skipUpdateCount < HiddenSkips) {
        ++m_skipUpdateCount;
        return;
    }
    m_totalTime += m_timeDelta;
    if (Controller != nullptr && !m_movingPoints.empty()) {
        const Engine::Vector3 portal = Controller->getPortalPosition();
        // Compared with the stored target and not with the last update, so slow drifts add up
        // until they pass 0.5. The road's height is kept.
        if (std::abs(portal.x - portalPosition.x) > 0.5f) {
            portalPosition = {portal.x, portalPosition.y, portal.z};
            m_movingPoints.back() = portalPosition;
            ResetDirection();
        }
    }
    // ApplyTouchBonus can change the stat during the walk, so the cached speed is read again once.
    if (!m_bHasSpeedApplied && HasBonus(Bonus::SpeedApplied)) {
        m_bHasSpeedApplied = true;
        m_speed = MovingSpeed();
    }
    HeroObject* hero = ParentHero();
    if (!m_didCheckSacrify && m_totalTime >= SacrificeCheckSeconds && hero != nullptr) {
        // Set before the conditions, so a refused hero is not asked again. TryStockAsMaterial
        // stands last, which keeps unique and enhanced heroes from being offered.
        m_didCheckSacrify = true;
        if (!IsUnique() && !IsEnhanced()
            && Model::SSClassHeroModel::Instance().TryStockAsMaterial(static_cast<Model::StoreType>(Class()))) {
            if (Controller != nullptr) {
                const Engine::Vector3 at = Controller->InTownLayer(hero->GetTransform());
                HeroObject::Effect(Model::EffectType::SSClassMaterial, {at.x, at.y + 30, 0}, &Controller->TownLayer());
            }
            hero->DoSacrify();
            return;
        }
    }
    const bool walking = Moving(m_timeDelta, m_speed);
    m_skipUpdateCount = 0;
    m_timeDelta = 0;
    if (!walking) {
        arrive();
    }
}

void HeroStateGoingToPortal::arrive()
{
    HeroObject* hero = ParentHero();
    if (hero == nullptr) {
        return;
    }
    // checkVisibility may have switched the figure off.
    hero->ShowSkeleton(true);
    LeaveVillage(*hero);
    if (m_whoAmI == IAM::WEAK_MIND) {
        Model::ObjectsStatus::Instance().RemoveHero(*hero);
        if (Controller != nullptr) {
            Controller->ReturnHeroObject(*hero);
        }
        return;
    }
    // Cleared before Get builds the next state out of this one.
    ClearBonus(Bonus::Speed);
    ClearBonus(Bonus::Gold);
    hero->ChangeState(HeroStateGoingBattlePosition::Get(*this));
    hero->setTouchBonusButton();
}

void HeroStateGoingToPortal::JustLoaded()
{
    if (Controller != nullptr && m_parent != nullptr) {
        m_parent->GetTransform().SetParent(&Controller->TownLayer());
    }
    HeroStateReadyForFight::JustLoaded();
}

} // namespace View
