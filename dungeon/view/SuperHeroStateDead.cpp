/*
 * Runs the captain's fall in two phases: the figure fades, then a countdown shown on the house
 * leads to Revive. Time is counted only after the fade, so a saved time above 0 also tells
 * JustLoaded that the fade was over. Revive can be called earlier and ends this state by handing
 * the captain to a new walk from the house.
 */
#include "dungeon/view/SuperHeroStateDead.h"

#include "dungeon/BattleModel.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/SuperHeroHouse.h"
#include "dungeon/view/SuperHeroStateGoingToPortal.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/model/QMBinaryStream.h"
#include "heroes/SuperHeroModel.h"
#include "shell/sound/SoundManager.h"

namespace View {

SuperHeroStateDead::SuperHeroStateDead()
    : SuperHeroState(Dead)
{
}

SuperHeroStateDead::SuperHeroStateDead(const SuperHeroState& previous)
    : SuperHeroState(Dead, previous)
{
    Model::BattleModel::Instance().SetCaptainInField(false);
}

void SuperHeroStateDead::Initialize()
{
    captain().SetAnimation("dead", false);
    reviveTime.SetValue(Model::SuperHeroModel::Instance().ReviveTime());
    if (SuperHeroHouse* house = SuperHeroHouse::Instance()) {
        house->ShowReviveProgress(true);
        house->SetReviveProgress(static_cast<int>(reviveTime.Value()), 0);
    }
}

void SuperHeroStateDead::Update()
{
    SuperHeroState::Update();
    SuperHeroObject& owner = captain();
    if (m_animating) {
        if (fadeStep()) {
            m_animating = false;
            owner.Show(false);
        }
        return;
    }
    // Needed for a state loaded past its fade, which never ran the hiding above.
    owner.Show(false);
    reviveSpendTime.SetValue(reviveSpendTime.Value() + Engine::Time::DeltaTime());
    // Checked before the division below, so a revive time of 0 revives at once. With 4 of 10
    // seconds spent, the house gets 6 seconds left and a ratio of 0.4.
    if (reviveSpendTime.Value() >= reviveTime.Value()) {
        Revive();
        return;
    }
    if (SuperHeroHouse* house = SuperHeroHouse::Instance()) {
        house->SetReviveProgress(static_cast<int>(reviveTime.Value() - reviveSpendTime.Value()),
            reviveSpendTime.Value() / reviveTime.Value());
    }
}

void SuperHeroStateDead::Revive()
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::CaptainRevive);
    }
    if (Engine::GameObject* home = Engine::FindObjectByName("SuperHeroHouse")) {
        HeroObject::Effect(Model::EffectType::CaptainRevive, {}, &home->GetTransform());
    }
    if (SuperHeroHouse* house = SuperHeroHouse::Instance()) {
        house->ShowReviveProgress(false);
    }
    // The HP copied into the new state does not matter, as its Initialize applies fresh stats.
    captain().ChangeState(std::make_unique<SuperHeroStateGoingToPortal>(*this));
}

void SuperHeroStateDead::JustLoaded()
{
    placeInField();
    if (reviveSpendTime.Value() > 0) {
        m_animating = false;
    }
    Model::BattleModel::Instance().SetCaptainInField(false);
}

void SuperHeroStateDead::loadOwn(QMModel::QMBinaryStream& stream)
{
    reviveSpendTime.SetValue(stream.ReadSingle());
}

} // namespace View
