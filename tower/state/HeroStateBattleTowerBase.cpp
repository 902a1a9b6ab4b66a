/*
 * Carries a tower fighter's data from state to state and from life to life. On a switch the new
 * state copies the old one through CopyStat, and attachNext hands it to the model with the life
 * cycle raised. Damage arrives in UnderAttack; a fighter that dies with a life pending is cloned
 * by comeBack, and the clone gets its new stats through revive and LoadStat. A field added to the
 * class must also be added to CopyStat, or its value is lost at the next switch.
 */
#include "tower/state/HeroStateBattleTowerBase.h"

#include <algorithm>

#include "data/StoreType.h"
#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"
#include "heroes/CheckedMath.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/HeroStat.h"
#include "heroes/HeroStatHolder.h"
#include "tower/BattleTowerModel.h"
#include "tower/state/HeroStateBattleTowerFindTarget.h"
#include "tower/state/TowerFighter.h"
#include "tower/state/TowerFighterStates.h"

namespace View {

namespace {

namespace HeroClass = Model::HeroClass;

constexpr float BossSize = 1.3f;
constexpr const char* EnemyHPBar = "ui_main_18_2";

std::int64_t lifeHP(const Model::HeroStatHolder& holder, bool enhanced, bool unique, bool ally)
{
    // The flags go on a clone, so asking for the HP of a future life leaves the fighter's own
    // holder as it was.
    std::shared_ptr<Model::HeroStatHolder> copy = holder.Clone();
    copy->SetEnhancedHero(enhanced);
    copy->SetUniqueHero(unique);
    if (ally) {
        copy->SetNeedRuneAndEnhancement();
    }
    return Model::HeroStat::Load(copy)->HP();
}

} // namespace

HeroStateBattleTowerBase::HeroStateBattleTowerBase(bool isEnemy)
    : m_isEnemy(isEnemy)
{
}

HeroStateBattleTowerBase::HeroStateBattleTowerBase(std::int32_t whichState, const HeroStateBattleTowerBase& previous)
{
    m_whichState = whichState;
    CopyStat(previous);
}

Model::BattleTowerModel& HeroStateBattleTowerBase::model() const
{
    return Model::BattleTowerModel::Instance();
}

void HeroStateBattleTowerBase::LoadStat(std::shared_ptr<Model::HeroStatHolder> holder)
{
    if (WillReviveToEnhanced) {
        holder->SetEnhancedHero(false);
    }
    if (WillReviveToUnique) {
        holder->SetUniqueHero(false);
    }
    loadStat(std::move(holder));
    // The bonus goes into the stat that loadStat has just loaded, so it must come after that call
    // and is added again for each new life.
    Stat().DamageStat().Accum(0, Model::CoinResearchModel::Instance().BattleTowerEffect(Class()));
    m_isAlive = true;
    // Classes above LastStoreClass start as if they had attacked once. The fighting state tries
    // its first-attack skill at a count of 0, so they skip it.
    m_attackCount = Class() > HeroClass::LastStoreClass ? 1 : 0;
    m_lifeCycle = 0;
    m_fStunSeconds = 0;
    SetNumber(model().TakeHeroNumber());
}

void HeroStateBattleTowerBase::SetParent(HeroObject& hero)
{
    Setup(&hero, hero.Controller);
    hero.ChangeFighterState(*this);
    if (m_isEnemy && hero.HPProgress != nullptr) {
        hero.HPProgress->SetSpriteName(EnemyHPBar);
        hero.HPProgress->SetColour(UI::Colour::White());
    }
    if (Class() < HeroClass::FirstSSClass) {
        hero.setCharacterSkeleton();
    }
    hero.setHPLabelText();
}

std::int64_t HeroStateBattleTowerBase::AccumMaxHP() const
{
    // Say this life has 100 HP, the enhanced one 150 and the unique one 200: with both pending the
    // sum is 450, with the unique one alone it is 300.
    std::int64_t hp = MaxHP();
    if (WillReviveToEnhanced) {
        hp = Model::CheckedMath::Add(hp, lifeHP(StatHolder(), true, false, !m_isEnemy));
    }
    if (WillReviveToUnique) {
        hp = Model::CheckedMath::Add(hp, lifeHP(StatHolder(), false, true, !m_isEnemy));
    }
    return hp;
}

void HeroStateBattleTowerBase::ReviveToEnhancedHero()
{
    // The flag must go down before revive: LoadStat clears the holder's enhanced flag while that
    // life is pending, which would undo what revive sets.
    WillReviveToEnhanced = false;
    revive(false);
}

void HeroStateBattleTowerBase::ReviveToUniqueHero()
{
    WillReviveToUnique = false;
    revive(true);
}

void HeroStateBattleTowerBase::revive(bool toUnique)
{
    std::shared_ptr<Model::HeroStatHolder> holder = SharedStatHolder();
    // One of the two flags is set and the other cleared, so a unique life is not an enhanced one
    // as well.
    holder->SetEnhancedHero(!toUnique);
    holder->SetUniqueHero(toUnique);
    const std::int32_t line = m_curLine;
    const bool boss = m_isBoss;
    LoadStat(holder);
    m_curLine = line;
    m_isBoss = boss;
    refreshFigure();
}

void HeroStateBattleTowerBase::refreshFigure()
{
    HeroObject* hero = ParentHero();
    if (hero == nullptr) {
        return;
    }
    // The figure of the life before goes back to its pool before the new life's is taken.
    hero->ReturnHeroAnimation();
    hero->setCharacterSkeleton();
    // The boss size belongs to the figure, not to the hero, so it has to be applied again to the
    // new one.
    if (m_isBoss) {
        SetBoss();
    }
    hero->setHPLabelText();
}

void HeroStateBattleTowerBase::CopyStat(const HeroStateBattleTowerBase& src)
{
    HeroStateReadyForFight::Initializer(m_whichState, src);
    std::shared_ptr<Model::HeroStat> stat = src.Stat().Clone();
    m_heroStatHolder = src.StatHolder().Clone();
    setStat(std::move(stat));
    // The target is a plain pointer without ownership; both states point at the same fighter.
    m_Target = src.m_Target;
    m_isRightDirection = src.m_isRightDirection;
    m_isBoss = src.m_isBoss;
    m_isEnemy = src.m_isEnemy;
    m_curLine = src.m_curLine;
    m_attackCount = src.m_attackCount;
    seeRightSide = src.seeRightSide;
    m_lifeCycle = src.m_lifeCycle;
    WillReviveToEnhanced = src.WillReviveToEnhanced;
    WillReviveToUnique = src.WillReviveToUnique;
    m_isAlive = src.m_isAlive;
    m_fStunSeconds = src.m_fStunSeconds;
}

void HeroStateBattleTowerBase::SetBoss()
{
    m_isBoss = true;
    if (m_parent == nullptr) {
        return;
    }
    if (Skeletal::SkeletonAnimation* skeleton = m_parent->HeroAnimation()) {
        Engine::Transform& at = skeleton->GetTransform();
        const Engine::Vector3 scale = at.LocalScale();
        // The factor multiplies the scale the figure has now, so a second call on the same figure
        // would make it 1.69 times as large instead of 1.3.
        at.SetLocalScale({scale.x * BossSize, scale.y * BossSize, scale.z});
    }
}

void HeroStateBattleTowerBase::Stun(float seconds, bool fromSSClassHero)
{
    // A 1-second stun on a fighter with 3 seconds left shortens the stun to 1 second.
    m_fStunSeconds = seconds;
    if (m_parent != nullptr) {
        HeroObject::Effect(fromSSClassHero ? Model::EffectType::LordOfTerrorStun : Model::EffectType::MonsterStun,
            {0, 60, 0}, &m_parent->GetTransform());
    }
}

bool HeroStateBattleTowerBase::targetAlive() const
{
    return m_Target != nullptr && TowerFighter::IsAlive(*m_Target);
}

bool HeroStateBattleTowerBase::TargetIsClose() const
{
    if (!targetAlive() || m_parent == nullptr) {
        return false;
    }
    const float d = TowerFighter::Distance(*m_parent, *m_Target);
    // The first step of attack distance adds nothing: distance 1 reaches 30, distance 3 reaches 80
    // x 2 + 30 = 190.
    const auto reach = static_cast<float>(Model::BattleTowerModel::AttackDistantFactor * (AttackDistance() - 1) + 30);
    return d <= reach;
}

void HeroStateBattleTowerBase::findTarget()
{
    // A target is found only when there is a parent, which is why the next condition reads
    // m_parent without a test.
    m_Target = m_parent != nullptr ? model().FindTarget(*m_parent) : nullptr;
    if (m_Target != nullptr
        && m_Target->GetTransform().LocalPosition().x < m_parent->GetTransform().LocalPosition().x) {
        m_isRightDirection = false;
    }
}

void HeroStateBattleTowerBase::setDirection()
{
    if (m_Target == nullptr || m_parent == nullptr) {
        return;
    }
    const float dx = m_Target->GetTransform().LocalPosition().x - m_parent->GetTransform().LocalPosition().x;
    // With both at the same x the hero keeps the way it faces.
    if (dx < 0) {
        m_isRightDirection = false;
    } else if (dx > 0) {
        m_isRightDirection = true;
    }
}

void HeroStateBattleTowerBase::TranslateCurrentHP(float rate)
{
    const std::int64_t hp = HP();
    // The rate is the share of HP that stays, and the fraction is cut from that share: 1000 HP at
    // 0.25 lose 750, and 999 HP at 0.5 keep 499 and lose 500.
    const std::int64_t damage = hp - Model::CheckedMath::Truncate(static_cast<double>(hp) * rate);
    if (m_parent != nullptr) {
        model().AttackTarget(*m_parent, damage);
    }
}

// Tells whether this life goes on. A hero that comes back gives false too, because its next life
// is in another object.
bool HeroStateBattleTowerBase::UnderAttack(std::int64_t damage)
{
    m_isAlive = HeroStateReadyForFight::UnderAttack(damage);
    if (m_isAlive) {
        return true;
    }
    HeroObject* hero = ParentHero();
    if (hero == nullptr) {
        return false;
    }
    if (hero->SpecialIndicator != nullptr) {
        hero->SpecialIndicator->SetActive(false);
    }
    // The clone is made while this object is still active and its figure shown; both are switched
    // off below. Outside a fight a pending life is not used.
    if (model().IsFighting() && HasLifeLeft()) {
        comeBack(*hero);
    }
    // The figure of the ended life leaves the arena; its object stays until the fight is torn down.
    hero->ShowSkeleton(false);
    hero->Owner().SetActive(false);
    return false;
}

void HeroStateBattleTowerBase::comeBack(HeroObject& hero)
{
    HeroObject* twin = hero.Clone();
    if (twin == nullptr) {
        return;
    }
    // The enhanced life goes first. With both pending, the copy keeps its unique flag and uses it
    // at its own death.
    const bool toEnhanced = WillReviveToEnhanced;
    auto* copy = dynamic_cast<HeroStateBattleTowerBase*>(twin->CurrentState());
    if (copy == nullptr) {
        return;
    }
    // The revival has to act on the attached state: refreshFigure does nothing for a state without
    // an object.
    HeroStateBattleTowerBase& next = model().States().Attach(*twin, HeroStateBattleTowerFindTarget::Get(*copy));
    if (toEnhanced) {
        next.ReviveToEnhancedHero();
    } else {
        next.ReviveToUniqueHero();
    }
    model().AddCloneHero(*twin);
    HeroObject::Effect(toEnhanced ? Model::EffectType::CaptainRevive : Model::EffectType::UniqueHeroAppeardInTower,
        {0, 0, 0}, &twin->GetTransform());
    // The revival has exchanged the figure, so the layer is set after it, on the new one.
    if (Skeletal::SkeletonAnimation* skeleton = twin->HeroAnimation()) {
        skeleton->SetSortingLayer(Model::BattleTowerModel::SkeletonLayer);
    }
}

bool HeroStateBattleTowerBase::stepBase()
{
    if (m_fStunSeconds > 0) {
        // The step that uses up the stun still returns false, and the fighter acts again from the
        // next one. With 0.1 s left and a step of 0.25 s the rest becomes 0, not negative.
        m_fStunSeconds = std::max(0.0f, m_fStunSeconds - Engine::Time::DeltaTime());
        return false;
    }
    HeroStateReadyForFight::Update();
    return true;
}

void HeroStateBattleTowerBase::Update()
{
    stepBase();
}

void HeroStateBattleTowerBase::attachNext(std::unique_ptr<HeroStateBattleTowerBase> next)
{
    HeroObject* hero = ParentHero();
    // Without an object there is nothing to hand over, so the new state is dropped and no switch
    // takes place.
    if (hero == nullptr) {
        return;
    }
    next->m_lifeCycle = m_lifeCycle + 1;
    model().States().Attach(*hero, std::move(next));
}

} // namespace View
