/*
 * Brings the captain from its house to the town's portal and then switches to
 * SuperHeroStateGoingToBattlePosition. Initialize applies the stats and lays the route while
 * m_bNeedApplyStat is set; Update walks it and follows a portal that moves. In the tutorial Update
 * keeps the figure hidden until the captain's step, then switches without walking.
 */
#include "dungeon/view/SuperHeroStateGoingToPortal.h"

#include <cmath>

#include "data/CommonStatus.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SuperHeroHouse.h"
#include "dungeon/view/SuperHeroStateGoingToBattlePosition.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace View {

namespace {

// The portal counts as moved (a land bought, the village front widened) past this many units.
constexpr float PortalMoveTolerance = 0.5f;

} // namespace

SuperHeroStateGoingToPortal::SuperHeroStateGoingToPortal()
    : SuperHeroState(GoingToPortal)
{
}

SuperHeroStateGoingToPortal::SuperHeroStateGoingToPortal(const SuperHeroState& previous)
    : SuperHeroState(GoingToPortal, previous)
{
    MoveToHome();
}

// The waypoints are cleared even when there is no house or Controller, so a caller must add its
// route afterwards.
void SuperHeroStateGoingToPortal::MoveToHome()
{
    SuperHeroHouse* house = SuperHeroHouse::Instance();
    if (house != nullptr && Controller != nullptr) {
        Engine::Transform& captain = ownerTransform();
        captain.SetParent(&Controller->TownLayer());
        captain.SetLocalPosition(house->GenSpot());
        HeroPosition = captain.LocalPosition();
    }
    m_movingPoints.clear();
}

void SuperHeroStateGoingToPortal::Initialize()
{
    if (m_bNeedApplyStat) {
        ApplyStat();
        // Must come before the waypoints, as it clears them and sets the x that the first one
        // uses. From a spot at (120, 40), with the road at 10 and the portal at 300, the captain
        // goes to (120, 10) and then (300, 10).
        MoveToHome();
        if (Controller != nullptr) {
            const float road = Controller->heroGenSpot().y;
            m_movingPoints.push_back({ownerTransform().LocalPosition().x, road, 0});
            m_movingPoints.push_back({Controller->getPortalPosition().x, road, 0});
        }
        m_bNeedApplyStat = false;
    }
    if (Controller != nullptr) {
        portalPosition = Controller->getPortalPosition();
    }
    SuperHeroObject& owner = captain();
    owner.SetAnimation("run", true);
    // A revived captain was hidden by its dead state.
    owner.Show(true);
    owner.setHPLabelText();
}

void SuperHeroStateGoingToPortal::Update()
{
    SuperHeroState::Update();
    SuperHeroObject& owner = captain();
    if (m_bIsTutorial) {
        if (Model::CommonStatus::Instance().TutorialState() != CaptainAppearStep) {
            Skeletal::SkeletonAnimation* figure = owner.HeroAnimation();
            if (figure != nullptr && figure->Owner().ActiveSelf()) {
                owner.Show(false);
            }
            return;
        }
        owner.Show(true);
        owner.ChangeState(std::make_unique<SuperHeroStateGoingToBattlePosition>(*this));
        return;
    }
    if (Controller != nullptr && !m_movingPoints.empty()) {
        const Engine::Vector3 portal = Controller->getPortalPosition();
        // A smaller shift leaves portalPosition as it was, so slow drifts add up until they pass
        // the tolerance. Only the last waypoint's x follows; its y stays on the road.
        if (std::abs(portal.x - portalPosition.x) > PortalMoveTolerance) {
            portalPosition = portal;
            m_movingPoints.back().x = portal.x;
            ResetDirection();
        }
    }
    if (!Moving(Engine::Time::DeltaTime(), MovingSpeed())) {
        owner.ChangeState(std::make_unique<SuperHeroStateGoingToBattlePosition>(*this));
    }
}

void SuperHeroStateGoingToPortal::SetTutorial(bool isTutorial)
{
    m_bIsTutorial = isTutorial;
    if (SuperHeroObject* owner = Parent()) {
        if (Skeletal::SkeletonAnimation* figure = owner->HeroAnimation()) {
            figure->Owner().SetActive(!isTutorial);
        }
    }
}

void SuperHeroStateGoingToPortal::JustLoaded()
{
    // MoveToHome sets the parent but also overwrites HeroPosition and the waypoints, so both are
    // kept aside and put back.
    const Engine::Vector3 saved = HeroPosition;
    std::vector<Engine::Vector3> points = m_movingPoints;
    MoveToHome();
    HeroPosition = saved;
    m_movingPoints = std::move(points);
    HeroStateBase::JustLoaded();
    // With the flag cleared, an Initialize that follows keeps the saved route instead of starting
    // over at the house.
    m_bNeedApplyStat = false;
}

} // namespace View
