/*
 * Walks a hero out of the town by the left edge and then hands it back to the controller. Get
 * fills a pooled state from the hero's current one, the first Update lays out the path, and later
 * Updates step along it until no waypoint is left. The hero is then taken out of the status list
 * and returned.
 */
#include "dungeon/view/HeroStateBackHome.h"

#include <cmath>

#include "data/ObjectsStatus.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/model/QMBinaryStream.h"
#include "heroes/HeroModel.h"

namespace View {

HeroStateBackHome& HeroStateBackHome::Get(std::int64_t serial, HeroObject* hero, HeroViewController* controller)
{
    HeroStateBackHome& state = StatePool<HeroStateBackHome>::getObject();
    state.Initializer(StateType);
    state.Setup(hero, controller);
    state.m_myNumber.SetValue(serial);
    // The stat holder and character come from the state the hero is in now, so Get must run before
    // that state is replaced.
    if (const HeroState* now = hero != nullptr ? hero->CurrentState() : nullptr) {
        state.m_heroStatHolder = now->SharedStatHolder();
        state.m_whoAmI = now->WhoAmI();
    }
    return state;
}

void HeroStateBackHome::Initialize()
{
    MovingSpeed.SetValue(Model::HeroModel::Instance().genNoviceMovingSpeed());
    // Waypoints read from a save are kept. Otherwise the hero first moves vertically to the spawn
    // height, then left: from (300, 120) with spawn height 40 it goes to (300, 40), then (-50,
    // 40).
    if (m_movingPoints.empty() && Controller != nullptr) {
        const Engine::Vector3 p = ownerTransform().LocalPosition();
        const float y = Controller->heroGenSpot().y;
        m_movingPoints = {{p.x, y, 0}, {LeftEdge, y, 0}};
    }
    HeroObject* hero = ParentHero();
    if (hero != nullptr && hero->HeroAnimation() != nullptr) {
        face(false);
    } else {
        // Without a skeleton there is no walk to show: with no waypoints, Moving returns false in
        // this same Update and the hero is handed back at once.
        m_movingPoints.clear();
    }
}

void HeroStateBackHome::Update()
{
    HeroState::Update();
    HeroObject* hero = ParentHero();
    if (hero == nullptr) {
        return;
    }
    if (Moving(Engine::Time::DeltaTime(), MovingSpeed.Value())) {
        if (Controller != nullptr) {
            const float sx = Controller->ScrollOffset();
            const float x = HeroPosition.x;
            // The offset counts against x: with offset -200 and width 640, x from 200 to 840 is in
            // view.
            hero->ShowSkeleton(-sx <= x && x <= Controller->ScrollWidth() - sx);
        }
        return;
    }
    // Undoes the mirroring of the walk to the left before the animation is given back.
    face(true);
    hero->ReturnNoviceAnimation();
    Model::ObjectsStatus::Instance().RemoveHero(*hero);
    if (Controller != nullptr) {
        Controller->ReturnHeroObject(*hero);
    }
}

void HeroStateBackHome::JustLoaded()
{
    if (Controller != nullptr && m_parent != nullptr) {
        // The parent is set first, because the base then writes HeroPosition as a local position
        // in that layer.
        m_parent->GetTransform().SetParent(&Controller->TownLayer());
    }
    HeroState::JustLoaded();
}

void HeroStateBackHome::SaveSelf(QMModel::MemoryStream& bytes) const
{
    HeroState::SaveSelf(bytes);
    QMModel::QMBinaryStream(bytes).Write(MovingSpeed.Value());
}

void HeroStateBackHome::LoadSelf(QMModel::MemoryStream& bytes, std::int32_t version)
{
    HeroState::LoadSelf(bytes, version);
    if (version == 0) {
        MovingSpeed.SetValue(QMModel::QMBinaryStream(bytes).ReadSingle());
    }
}

} // namespace View
