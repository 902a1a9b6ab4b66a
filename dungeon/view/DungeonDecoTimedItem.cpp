#include "dungeon/view/DungeonDecoTimedItem.h"

#include <cmath>

#include "data/CommonHeader.h"
#include "dungeon/BattleModel.h"
#include "engine/Time.h"
#include "shell/sound/SoundManager.h"

namespace View {
namespace {

void playHeal()
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::Heal);
    }
}

} // namespace

void DungeonDecoTimedItem::LateUpdate()
{
    if (m_clock == Clock::LateFrame) {
        Step(Engine::Time::DeltaTime());
    }
}

void DungeonDecoTimedItem::FixedUpdate()
{
    if (m_clock == Clock::PhysicsStep) {
        Step(Engine::Time::DeltaTime());
    }
}

void DungeonDecoTimedItem::Step(float seconds)
{
    if (!m_bActive || !InTown()) {
        return;
    }
    m_timing += seconds;
    const float interval = Interval();
    if (m_timing < interval) {
        return;
    }
    m_timing = m_keepsRemainder && interval > 0 ? std::fmod(m_timing, interval) : 0;
    Act();
}

float StunDeco::Interval() const
{
    return Model::CommonHeader::Instance().DungenDecoStunTiming.Value();
}

void StunDeco::Act()
{
    Model::BattleModel::Instance().StunMonster(static_cast<float>(Effect()), false);
}

void DungeonDecoRescue::Act()
{
    Model::BattleModel::Instance().RescueHero(false);
    playHeal();
    MakeEffectAtItem(Model::EffectType::Rescue);
}

void DungeonDecoGreatRescue::Act()
{
    Model::BattleModel::Instance().RescueHero(true);
    playHeal();
    MakeEffectAtItem(Model::EffectType::Rescue);
}

float DungeonDecoDevilShrine::Interval() const
{
    return Model::CommonHeader::Instance().DungenDecoDevilShrineTiming.Value();
}

void DungeonDecoDevilShrine::Act()
{
    Model::BattleModel& battle = Model::BattleModel::Instance();
    if (battle.isMonsterAlive()) {
        battle.GetEnemy()->TranslateCurrentHP(1.0f - static_cast<float>(Effect()) / 100.0f);
    }
    MakeEffectAtItem(Model::EffectType::CaptainRevive);
}

} // namespace View
