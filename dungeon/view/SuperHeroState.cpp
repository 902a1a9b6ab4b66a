/*
 * Holds the fighting numbers and shared steps behind the captain's states. A first state takes its
 * stats from SuperHeroModel through ApplyStat; a later one copies them from its predecessor, so
 * lost HP carries over until something resets it. Initialize adds the critical and evade dice, and
 * an override that skips it leaves rolls that always fail. Upgrades rewrite the running state's
 * values in place. Load rebuilds a state from a save with its place and waypoints but without
 * stats.
 */
#include "dungeon/view/SuperHeroState.h"

#include <stdexcept>
#include <string>

#include "data/CaptainCostume.h"
#include "data/SuperHeroStatus.h"
#include "data/tables/BattleStatCells.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SuperHeroStateDead.h"
#include "dungeon/view/SuperHeroStateFighting.h"
#include "dungeon/view/SuperHeroStateGoingToBattlePosition.h"
#include "dungeon/view/SuperHeroStateGoingToPortal.h"
#include "dungeon/view/SuperHeroStateWin.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/model/QMBinaryStream.h"
#include "heroes/SuperHeroModel.h"

namespace View {

SuperHeroState::SuperHeroState(std::int32_t whichState)
{
    m_whichState = whichState;
}

// Setup comes first so that derived constructors can already use the owner and Controller in their
// bodies. Damage is cloned because each state owns its StatValue; a predecessor without stats
// yields zeros rather than empty pointers.
SuperHeroState::SuperHeroState(std::int32_t whichState, const SuperHeroState& previous)
    : SuperHeroState(whichState)
{
    Setup(previous.m_parent, previous.Controller);
    m_curHP = std::make_unique<QMModel::SecValueInt64>(previous.HP());
    m_maxHP = std::make_unique<QMModel::SecValueInt64>(previous.MaxHP());
    m_damage = previous.m_damage ? previous.m_damage->Clone() : Model::StatValue::Get(0);
    m_defence = std::make_unique<QMModel::SecValueInt64>(previous.Defence());
    m_movingSpeed = std::make_unique<QMModel::SecValueFloat>(previous.MovingSpeed());
}

SuperHeroObject* SuperHeroState::Parent() const
{
    return dynamic_cast<SuperHeroObject*>(m_parent);
}

// Turns a missing or foreign owner into an exception, where Parent returns null. Code that must
// tolerate a state without its captain uses Parent instead.
SuperHeroObject& SuperHeroState::captain() const
{
    SuperHeroObject* owner = Parent();
    if (owner == nullptr) {
        throw std::logic_error("A captain state without the captain");
    }
    return *owner;
}

float SuperHeroState::AttackSpeed()
{
    if (!m_attackSpeed) {
        m_attackSpeed = std::make_unique<QMModel::SecValueFloat>(Model::SuperHeroModel::Instance().AttackSpeed());
    }
    return m_attackSpeed->Value();
}

void SuperHeroState::Initialize()
{
    const Model::SuperHeroData& row = Model::SuperHeroModel::Instance().getData();
    m_criticalRate = std::make_unique<QMModel::SecValueDice>(row.CriticalRate.Rate(), Model::BattleStatCells::DiceSize);
    m_evadeRate = std::make_unique<QMModel::SecValueDice>(row.EvadeRate.Rate(), Model::BattleStatCells::DiceSize);
    m_criticalDamage = std::make_unique<QMModel::SecValueFloat>(row.CriticalDamage.Value());
}

void SuperHeroState::ApplyStat()
{
    Model::SuperHeroModel& model = Model::SuperHeroModel::Instance();
    // Both HP values come from this one number, so applying the stats also heals the captain
    // fully.
    const std::int64_t hp = model.CurHP();
    m_curHP = std::make_unique<QMModel::SecValueInt64>(hp);
    m_maxHP = std::make_unique<QMModel::SecValueInt64>(hp);
    m_damage = model.Damage();
    m_defence = std::make_unique<QMModel::SecValueInt64>(model.CurDefence());
    m_movingSpeed = std::make_unique<QMModel::SecValueFloat>(static_cast<float>(model.getData().MovingSpeed.Value()));
}

void SuperHeroState::placeInField()
{
    if (Controller != nullptr && Controller->BattleField != nullptr) {
        ownerTransform().SetParent(&Controller->BattleField->GetTransform());
    }
    HeroStateBase::JustLoaded();
}

bool SuperHeroState::fadeStep()
{
    // Starting from 1 and losing 0.02 a call, the fade takes about 50 updates whatever the frame
    // rate.
    m_opacity -= FadePerUpdate;
    if (Skeletal::SkeletonAnimation* figure = captain().HeroAnimation()) {
        figure->SetAlpha(m_opacity > 0 ? m_opacity : 0);
    }
    return m_opacity <= 0;
}

bool SuperHeroState::Moving(float timeDelta, float speed)
{
    if (Model::SuperHeroStatus::Instance().Get().IsOpendCostume(Model::CaptainCostume::Fasten)) {
        // The effect is a percentage: at 150 a speed of 2 becomes 3. Callers pass the plain speed,
        // since the bonus is added here.
        speed = speed * Model::SuperHeroModel::Instance().CostumeEffect(Model::CaptainCostume::Fasten) / 100;
    }
    return HeroStateBase::Moving(timeDelta, speed);
}

// Defence absorbs first: 30 damage against 12 defence costs 18 HP, while 10 damage costs nothing,
// and the floor of 0 keeps a weak hit from healing. HP that just reaches 0 counts as fallen. A
// state with no HP set gives the same false as a fatal hit.
bool SuperHeroState::UnderAttack(std::int64_t damage)
{
    if (!m_curHP) {
        return false;
    }
    const std::int64_t taken = damage > Defence() ? damage - Defence() : 0;
    const std::int64_t left = m_curHP->Value() - taken;
    if (left <= 0) {
        m_curHP->SetValue(0);
        return false;
    }
    m_curHP->SetValue(left);
    return true;
}

bool SuperHeroState::Critical() const
{
    return m_criticalRate && m_criticalRate->Play(0);
}

bool SuperHeroState::RollEvade() const
{
    return m_evadeRate && m_evadeRate->Play(0);
}

void SuperHeroState::WeaponUpgraded()
{
    m_damage = Model::SuperHeroModel::Instance().Damage();
}

void SuperHeroState::ShieldUpgraded()
{
    m_defence = std::make_unique<QMModel::SecValueInt64>(Model::SuperHeroModel::Instance().CurDefence());
}

void SuperHeroState::ArmorUpgraded()
{
    const std::int64_t hp = Model::SuperHeroModel::Instance().CurHP();
    if (hp > MaxHP()) {
        // Only the growth is added, so the wound stays: at 40 of 100 HP, a new maximum of 130
        // gives 70 of 130. m_curHP is replaced first because its sum needs the old MaxHP.
        m_curHP = std::make_unique<QMModel::SecValueInt64>(HP() + (hp - MaxHP()));
        m_maxHP = std::make_unique<QMModel::SecValueInt64>(hp);
    }
    if (SuperHeroObject* owner = Parent()) {
        owner->setHPLabelText();
    }
}

void SuperHeroState::GradeUpgraded()
{
    WeaponUpgraded();
    ShieldUpgraded();
    ArmorUpgraded();
}

std::unique_ptr<SuperHeroState> SuperHeroState::Load(QMModel::QMBinaryStream& stream, std::int32_t)
{
    const std::int32_t id = stream.ReadInt32();
    std::unique_ptr<SuperHeroState> state;
    switch (id) {
    case GoingToPortal:
        state = std::make_unique<SuperHeroStateGoingToPortal>();
        break;
    case GoingToBattlePosition:
        state = std::make_unique<SuperHeroStateGoingToBattlePosition>();
        break;
    case Fighting:
        state = std::make_unique<SuperHeroStateFighting>();
        break;
    case WinState:
        state = std::make_unique<SuperHeroStateWin>();
        break;
    case Dead:
        state = std::make_unique<SuperHeroStateDead>();
        break;
    default:
        throw QMModel::StreamError("A saved captain state of kind " + std::to_string(id));
    }
    // This value is not used but must be read to keep the stream aligned with x and y.
    stream.ReadInt32();
    const float x = stream.ReadSingle();
    const float y = stream.ReadSingle();
    state->HeroPosition = {x, y, 0};
    const std::int32_t count = stream.ReadInt32();
    // Each waypoint is two floats: a count the rest of the record cannot hold is damage, not a length.
    if (count < 0 || static_cast<std::size_t>(count) > stream.Remaining() / 8) {
        throw QMModel::StreamError("A saved captain state holds " + std::to_string(count) + " waypoints");
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const float px = stream.ReadSingle();
        const float py = stream.ReadSingle();
        state->m_movingPoints.push_back({px, py, 0});
    }
    // Comes last because a state's own data follows the waypoints: the spent revive time for Dead,
    // the attack timer for Fighting, nothing for the others.
    state->loadOwn(stream);
    return state;
}

} // namespace View
