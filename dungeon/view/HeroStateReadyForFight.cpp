/*
 * Holds the fighting side of a hero: hit points, barriers, hiding, damage, class skills and touch
 * bonuses, shared by the states that derive from it. A hero comes in through one of the
 * Initializer overloads: two load its stat afresh and fill its hit points, the third carries a
 * running hero into its next state. Outgoing blows are worked out in AttackDamage, incoming ones
 * in UnderAttack, whose result says whether the hero lives. Base figures come from m_heroStat, and
 * the state adds its own bonuses on top.
 */
#include "dungeon/view/HeroStateReadyForFight.h"

#include <stdexcept>

#include "data/BuffStatus.h"
#include "data/CaptainCostume.h"
#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/StoreType.h"
#include "data/SuperHeroStatus.h"
#include "dungeon/BattleModel.h"
#include "dungeon/MonsterModel.h"
#include "dungeon/ShotAim.h"
#include "dungeon/link/IDungeonTowerLink.h"
#include "dungeon/view/CaptainEffectIndicator.h"
#include "dungeon/view/DropSomething.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroSkill.h"
#include "dungeon/view/HeroStateGoingToPortal.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/model/QMBinaryStream.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroStat.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/SuperHeroModel.h"
#include "platform/random/Random.h"
#include "shell/link/IShellRaidLink.h"
#include "shell/link/IShellTowerLink.h"
#include "shell/sound/SoundManager.h"

namespace View {

namespace {

namespace HeroClass = Model::HeroClass;

void playSound(SoundType type, float volume = SoundManager::DefaultVolume)
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type, volume, false);
    }
}

} // namespace

void HeroStateReadyForFight::Initializer(
    std::int32_t type, HeroState& novice, HeroObjectBase* parent, HeroViewController* controller)
{
    HeroState::Initializer(type);
    // The holder is shared with the novice, so the enhanced, epic and unique flags set on it apply
    // here too.
    m_heroStatHolder = novice.SharedStatHolder();
    Setup(parent, controller);
    copyHeroState(novice);
    loadHeroWithCurrentStatus();
}

void HeroStateReadyForFight::Initializer(std::int32_t type, std::shared_ptr<Model::HeroStatHolder> holder,
    HeroObjectBase* parent, HeroViewController* controller)
{
    HeroState::Initializer(type);
    m_heroStatHolder = std::move(holder);
    Setup(parent, controller);
    m_myNumber.SetValue(takeSerialNumber());
    m_touchBonus.SetValue(0);
    // loadHeroWithCurrentStatus passes this to ApplyCharacterCondition, so it has to be set first.
    m_whoAmI = IAM::NORMAL;
    loadHeroWithCurrentStatus();
}

void HeroStateReadyForFight::Initializer(std::int32_t type, const HeroStateReadyForFight& previous)
{
    HeroState::Initializer(type);
    Setup(previous.m_parent, previous.Controller);
    m_heroStatHolder = previous.m_heroStatHolder;
    // The same stat object goes along, so bonuses already worked into it, such as a raised walking
    // speed, last into the next state.
    m_heroStat = previous.m_heroStat;
    // The wounds go along too; applyHeroStat, which would refill the hit points, is not called on
    // this path.
    m_curHP.SetValue(previous.m_curHP.Value());
    copyHeroState(previous);
    m_barrierCount.SetValue(previous.m_barrierCount.Value());
    m_barrierSecconds = previous.m_barrierSecconds;
    m_bIsHiding = previous.m_bIsHiding;
    m_fPowerUpPoint = previous.m_fPowerUpPoint;
    m_hpBonus = previous.m_hpBonus;
    m_holdsUniqueMark = previous.m_holdsUniqueMark;
    m_wasCritical = false;
    m_barrierTimingForCleric = 0;
    m_bDelayDestroy = false;
}

void HeroStateReadyForFight::loadHeroWithCurrentStatus()
{
    m_heroStatHolder->LoadCurrentStatus();
    m_heroStat = Model::HeroStat::Load(m_heroStatHolder);
    // The condition has to be in the stat before applyHeroStat fills the hit points from it.
    m_heroStat->ApplyCharacterCondition(static_cast<int>(m_whoAmI));
    applyHeroStat();
    // Comes after applyHeroStat, which sets the barrier count to 0.
    if (Model::BuffStatus::Instance().HasBuff(Model::BuffStatus::Type::HERO_BARRIER)) {
        m_barrierCount.SetValue(Model::CommonHeader::Instance().HeroBarrierEffect.Value());
    }
    m_holdsUniqueMark = m_heroStatHolder->IsUniqueHero();
    if (m_holdsUniqueMark) {
        // Marks the class as having its unique hero; UnderAttack takes the mark back when this one
        // dies.
        Model::HeroModel::Instance().SetUniqueHero(Class(), true);
    }
}

// Takes the holder as it is: no LoadCurrentStatus, no character condition and no barrier buff. The
// hero holds no unique mark either, so its death leaves the class's mark alone.
void HeroStateReadyForFight::loadStat(std::shared_ptr<Model::HeroStatHolder> holder)
{
    m_heroStatHolder = std::move(holder);
    m_heroStat = Model::HeroStat::Load(m_heroStatHolder);
    applyHeroStat();
    m_holdsUniqueMark = false;
    m_wasCritical = false;
    m_barrierTimingForCleric = 0;
    m_bDelayDestroy = false;
}

void HeroStateReadyForFight::applyHeroStat()
{
    // MaxHP() adds this bonus, so it has to be 0 before the hit points are filled.
    m_hpBonus = 0;
    m_curHP.SetValue(MaxHP());
    m_barrierCount.SetValue(0);
    m_barrierSecconds = 0;
    m_bIsHiding = false;
    m_fPowerUpPoint = 0;
}

std::int64_t HeroStateReadyForFight::MaxHP() const
{
    return m_heroStat ? Model::CheckedMath::Add(m_heroStat->HP(), m_hpBonus) : 0;
}

float HeroStateReadyForFight::CriticalDamage() const
{
    return m_heroStat ? m_heroStat->CriticalDamage() : 1;
}

std::int32_t HeroStateReadyForFight::AttackDistance() const
{
    return m_heroStat ? m_heroStat->AttackDistance() : 0;
}

float HeroStateReadyForFight::MovingSpeed() const
{
    return m_heroStat ? m_heroStat->MovingSpeed() : 0;
}

float HeroStateReadyForFight::AttackSpeed() const
{
    return m_heroStat ? m_heroStat->AttackSpeed() : 0;
}

std::string HeroStateReadyForFight::ClassName() const
{
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    return IsSSClass() ? heroes.GetSSClassBalance(Class()).Name() : heroes.getDefaultData(Class()).StoreName();
}

// Base damage, cut to a fifth for HighElfMagician, is raised by the sum of the touch bonus and the
// power-up points, then doubled by the buff. With 1000, a touch bonus of 0.5 and 0.25 points this
// gives 1000 + 750 = 1750, doubled 3500; a HighElfMagician starts from 200 and ends at 700.
std::int64_t HeroStateReadyForFight::Damage() const
{
    if (!m_heroStat) {
        return 0;
    }
    std::int64_t a = m_heroStat->Damage();
    if (Class() == HeroClass::HighElfMagician) {
        a = Model::CheckedMath::Truncate(static_cast<float>(a) * 0.2f);
    }
    float f = HasBonus(Bonus::DamageApplied) ? Model::CommonHeader::Instance().HeroTouchBonus_Damage.Value() : 0.0f;
    if (m_fPowerUpPoint > 0) {
        f += m_fPowerUpPoint;
    }
    std::int64_t damage = Model::CheckedMath::Add(a, Model::CheckedMath::Truncate(f * static_cast<float>(a)));
    if (Model::BuffStatus::Instance().HasBuff(Model::BuffStatus::Type::HERO_DAMAGE_2x)) {
        damage = Model::CheckedMath::Mul(damage, 2);
    }
    return damage;
}

// A call does more than return a number: it tests for a critical hit, ends hiding through
// Critical() and leaves the outcome in m_wasCritical. With damage 1500 and a factor of 2.5 a
// critical blow gives 3750.
std::int64_t HeroStateReadyForFight::AttackDamage()
{
    const std::int64_t d = Damage();
    if (Critical()) {
        if (HeroObject* hero = ParentHero()) {
            hero->Critical();
        }
        m_wasCritical = true;
        return Model::CheckedMath::Truncate(CriticalDamage() * static_cast<float>(d));
    }
    m_wasCritical = false;
    return d;
}

bool HeroStateReadyForFight::Critical()
{
    // Hiding makes the hit critical without a roll, and it has to be read before Hide(false)
    // clears it.
    const bool critical = m_bIsHiding || (m_heroStat && m_heroStat->Critical(0));
    Hide(false);
    return critical;
}

float HeroStateReadyForFight::minerBonus() const
{
    if (!Model::SuperHeroStatus::Instance().Get().IsOpendCostume(Model::CaptainCostume::Miner)) {
        return 0;
    }
    return Model::SuperHeroModel::Instance().CostumeEffect(Model::CaptainCostume::Miner);
}

bool HeroStateReadyForFight::Evade()
{
    if (m_bIsHiding) {
        return true;
    }
    const float bonus = Model::BattleModel::Instance().CaptainInField() ? minerBonus() : 0.0f;
    return m_heroStat && m_heroStat->Evade(bonus);
}

float HeroStateReadyForFight::EvadeProbability() const
{
    const float rate = m_heroStat ? m_heroStat->EvadaProbability() : 0.0f;
    const bool captainNear = Shell::ShellRaidLink->IsFighting() || Model::BattleModel::Instance().CaptainInField();
    return captainNear ? rate + minerBonus() : rate;
}

// The defences are tried in order and the first that holds ends the blow: evading uses up no
// barrier, a timed barrier spares the counted ones, and a counted one is spent per blow. Returns
// true while the hero lives.
bool HeroStateReadyForFight::UnderAttack(std::int64_t damage)
{
    if (Evade()) {
        if (HeroObject* hero = ParentHero()) {
            hero->Evade();
        }
        return true;
    }
    if (m_barrierSecconds > 0) {
        return true;
    }
    if (m_barrierCount.Value() > 0) {
        m_barrierCount.Sub(1);
        return true;
    }
    const std::int64_t before = m_curHP.Value();
    if (Class() == HeroClass::ShieldBearer) {
        damage /= 2;
    }
    m_curHP.SetValue(before - damage);

    const std::int32_t type = Class();
    // The reflected blow equals the damage taken and goes out even if this blow kills the hero.
    // The skill is rolled before the tower is asked about, so the roll is made there as well.
    if (type == HeroClass::Sorcerer && trySkill() && !Model::DungeonTowerLink->IsTowerShowing()) {
        Model::BattleModel::Instance().AttackMonster(damage, HeroClass::Sorcerer, true);
        if (Controller != nullptr && Controller->Monster != nullptr) {
            HeroObject::Effect(Model::EffectType::MonsterHit, {0, 40, 0}, &Controller->Monster->GetTransform());
        }
    } else if (type == HeroClass::Knight) {
        const std::int64_t half = MaxHP() / 2;
        // Rolls on crossing the half mark alone: with a maximum of 1000, a drop from 600 to 450
        // rolls, one from 450 to 300 does not.
        if (before > half && m_curHP.Value() < half) {
            trySkill();
        }
    }

    if (m_curHP.Value() <= 0) {
        // Overkill is cut to 0 before the class reactions, so one that gives hit points back
        // starts from 0.
        m_curHP.SetValue(0);
        m_bDelayDestroy = false;
        if (type == HeroClass::BlackMagician) {
            trySkill();
        } else if (type == HeroClass::Devil) {
            m_bDelayDestroy = trySkill();
        } else if (type == HeroClass::Merchant) {
            m_bDelayDestroy = doMerchantSkill();
        } else if (type == HeroClass::Randomoner) {
            doRandomonerkill();
        }
        // A class reaction may have brought it back: a revived unique hero keeps its mark, so no second one comes.
        if (m_curHP.Value() <= 0 && m_holdsUniqueMark) {
            Model::HeroModel::Instance().SetUniqueHero(type, false);
        }
    }
    return m_curHP.Value() > 0;
}

void HeroStateReadyForFight::TranslateCurrentHP(float) { }

void HeroStateReadyForFight::TranslateDamage(float rate)
{
    if (m_heroStat) {
        m_heroStat->TranslateDamage(rate);
    }
}

void HeroStateReadyForFight::Hide(bool hide)
{
    if (hide == m_bIsHiding) {
        return;
    }
    m_bIsHiding = hide;
    if (m_parent != nullptr) {
        if (Skeletal::SkeletonAnimation* skeleton = m_parent->HeroAnimation()) {
            skeleton->SetAlpha(hide ? 0.5f : 1.0f);
        }
    }
}

std::int64_t HeroStateReadyForFight::Heal(std::int64_t hp)
{
    m_curHP.SetValue(Model::CheckedMath::Add(m_curHP.Value(), hp));
    // Healing past the maximum raises the maximum: at 900 of 1000, healing 300 gives 1200 hit
    // points and a bonus of 200, so MaxHP() is then 1200.
    if (m_curHP.Value() > MaxHP()) {
        m_hpBonus = Model::CheckedMath::Add(m_hpBonus, m_curHP.Value() - MaxHP());
    }
    if (m_parent != nullptr) {
        HeroObject::Effect(Model::EffectType::HighPriestHeal, {0, 100, 0}, &m_parent->GetTransform());
    }
    refreshLabels();
    // The whole bonus gathered so far, not the amount healed now.
    return m_hpBonus;
}

void HeroStateReadyForFight::MaxHPBonus(float rate)
{
    // The share is taken before the stat changes, so the hero keeps its proportion: 500 of 1000
    // becomes 750 when the maximum rises to 1500. Needs a loaded stat and a maximum above 0.
    const auto share = static_cast<float>(static_cast<double>(m_curHP.Value()) / static_cast<double>(MaxHP()));
    m_heroStat->TranslateHP(rate);
    m_curHP.SetValue(Model::CheckedMath::Truncate(share * static_cast<float>(MaxHP())));
    refreshLabels();
}

void HeroStateReadyForFight::AttackSpeedBonus(float rate)
{
    m_heroStat->TranslateAttackSpeed(rate);
    if (m_parent != nullptr) {
        if (Skeletal::SkeletonAnimation* skeleton = m_parent->HeroAnimation()) {
            // A rate below 1 speeds the figure up: 0.5 doubles its time scale.
            skeleton->SetTimeScale(skeleton->TimeScale() / rate);
        }
    }
}

void HeroStateReadyForFight::Rescue()
{
    m_curHP.SetValue(MaxHP());
    refreshLabels();
    RescueEffect();
}

void HeroStateReadyForFight::RescueEffect()
{
    if (m_parent != nullptr) {
        HeroObject::Effect(Model::EffectType::Rescue, {0, 100, 0}, &m_parent->GetTransform());
    }
}

void HeroStateReadyForFight::AddBarrierWithEffect(int n)
{
    m_barrierCount.Add(n);
    refreshLabels();
    RescueEffect();
}

void HeroStateReadyForFight::FriendDead(int num)
{
    if (Class() != HeroClass::Necromancer) {
        return;
    }
    // Every dead friend gets a roll of its own. Two successes out of three add 0.02, which
    // Damage() turns into 2 percent more of the base damage.
    for (int k = num; k >= 1; --k) {
        if (trySkill()) {
            if (HeroSkill* skill = ParentHero()->Skill) {
                skill->ShowPowerUpLabel(static_cast<float>(k) * 0.1f);
            }
            m_fPowerUpPoint += 0.01f;
        }
    }
}

// A bonus is used up when it works: its flag is swapped for the matching Applied flag. Speed is
// taken on the walk to the portal, the other three outside it. A result of false means that
// nothing was applied.
bool HeroStateReadyForFight::ApplyTouchBonus(std::int32_t type)
{
    if (!HasBonus(type)) {
        return false;
    }
    HeroObject* hero = ParentHero();
    Engine::Transform* on = m_parent != nullptr ? &m_parent->GetTransform() : nullptr;
    const Model::CommonHeader& header = Model::CommonHeader::Instance();
    const bool walkingToPortal = dynamic_cast<const HeroStateGoingToPortal*>(this) != nullptr;
    if (type == Bonus::Speed) {
        if (!walkingToPortal) {
            return false;
        }
        playSound(SoundType::SpeedTouchBonus);
        Engine::GameObject* effect = HeroObject::Effect(Model::EffectType::SpeedTouchBonus, {0, 30, 0}, on);
        if (hero != nullptr) {
            hero->AddTouchBonus(effect);
        }
        // The header holds the gain alone: 0.5 becomes a factor of 1.5.
        // HeroStateGoingToPortal::Update sees SpeedApplied and reads the new speed.
        m_heroStat->TranslateMovingSpeed(header.HeroTouchBonus_Speed.Value() + 1);
        ClearBonus(Bonus::Speed);
        SetBonus(Bonus::SpeedApplied);
        return true;
    }
    if (walkingToPortal) {
        return false;
    }
    switch (type) {
    case Bonus::Heal:
        playSound(SoundType::Heal);
        HeroObject::Effect(Model::EffectType::Rescue, {0, 30, 0}, on);
        // The bonus is a share of the maximum and capped there: 700 of 1000 with a share of 0.5
        // would be 1200 and becomes 1000.
        m_curHP.SetValue(std::min(MaxHP(),
            Model::CheckedMath::Add(m_curHP.Value(),
                Model::CheckedMath::Truncate(header.HeroTouchBonus_Heal.Value() * static_cast<float>(MaxHP())))));
        refreshLabels();
        ClearBonus(Bonus::Heal);
        SetBonus(Bonus::HealApplied);
        return true;
    case Bonus::Shield:
        playSound(SoundType::EnhanceTouchBonus);
        if (hero != nullptr) {
            hero->AddTouchBonus(HeroObject::Effect(Model::EffectType::DefenceTouchBonus, {0, 30, 0}, on));
        }
        ClearBonus(Bonus::Shield);
        SetBonus(Bonus::ShieldApplied);
        return true;
    case Bonus::Damage:
        playSound(SoundType::EnhanceTouchBonus);
        if (hero != nullptr) {
            hero->AddTouchBonus(HeroObject::Effect(Model::EffectType::DamageTouchBonus, {0, 30, 0}, on));
        }
        ClearBonus(Bonus::Damage);
        // The gain itself is added in Damage(), which looks for this flag.
        SetBonus(Bonus::DamageApplied);
        if (CaptainEffectIndicator* indicator = CaptainEffectIndicator::Instance()) {
            indicator->UpdateIndicator();
        }
        return true;
    default:
        return false;
    }
}

void HeroStateReadyForFight::Update()
{
    HeroState::Update();
    // May end slightly below 0, which the tests for more than 0 treat as run out.
    if (m_barrierSecconds > 0) {
        m_barrierSecconds -= Engine::Time::DeltaTime();
    }
    if (Class() == HeroClass::Priest && dynamic_cast<const HeroStateGoingToPortal*>(this) == nullptr) {
        m_barrierTimingForCleric += Engine::Time::DeltaTime();
        if (m_barrierTimingForCleric >= PriestBarrierSeconds) {
            m_barrierTimingForCleric = 0;
            Model::BattleModel::Instance().AddBarrierCountToHero(1);
            RescueEffect();
        }
    }
}

void HeroStateReadyForFight::Initialize()
{
    m_barrierTimingForCleric = 0;
    refreshLabels();
    if (HeroObject* hero = ParentHero()) {
        hero->setNameLabelText();
    }
}

void HeroStateReadyForFight::refreshLabels()
{
    if (HeroObject* hero = ParentHero()) {
        hero->setHPLabelText();
    }
}

bool HeroStateReadyForFight::trySkill()
{
    HeroObject* hero = ParentHero();
    // Without a hero object it counts as a failed roll.
    return hero != nullptr && hero->TrySkill();
}

void HeroStateReadyForFight::JustLoaded()
{
    HeroState::JustLoaded();
    // HeroStateGoingToPortal and HeroStateGoingBattlePosition do their reparenting before they
    // call this, and the exception passes through them.
    throw std::logic_error("A fighting hero cannot be loaded");
}

void HeroStateReadyForFight::SaveSelf(QMModel::MemoryStream& bytes) const
{
    HeroState::SaveSelf(bytes);
    QMModel::QMBinaryStream stream(bytes);
    // LoadSelf depends on this order and on the base part standing first.
    stream.Write(m_curHP.Value());
    stream.Write(m_barrierCount.Value());
    stream.Write(m_barrierSecconds);
}

void HeroStateReadyForFight::LoadSelf(QMModel::MemoryStream& bytes, std::int32_t version)
{
    HeroState::LoadSelf(bytes, version);
    if (version != 0) {
        return;
    }
    QMModel::QMBinaryStream stream(bytes);
    m_curHP.SetValue(stream.ReadInt64());
    m_barrierCount.SetValue(stream.ReadInt32());
    m_barrierSecconds = stream.ReadSingle();
}

bool HeroStateReadyForFight::doMerchantSkill()
{
    if (!trySkill()) {
        return false;
    }
    // Thirty touches' worth of gold, cut to whole coins: 12.5 a touch gives 375.
    const auto gold = static_cast<std::int32_t>(
        Model::CheckedMath::Truncate(Model::MonsterModel::Instance().GoldPerTouch() * 30.0f));
    if (Controller != nullptr && m_parent != nullptr) {
        // A tower fight leaves out the effect alone; the gold is still added below.
        if (!Shell::ShellTowerLink->IsFighting()) {
            const Engine::Vector3 at = Controller->InTownLayer(m_parent->GetTransform());
            Controller->PaymentEffect(at.x, at.y, at.z, gold, "");
        }
    }
    Model::CommonStatus::Instance().Gold.Add(gold);
    return true;
}

bool HeroStateReadyForFight::doRandomonerkill()
{
    if (!trySkill()) {
        return false;
    }
    // The skill counts as used here, but there is no reward while the tower is showing or a raid
    // is being fought.
    if (Model::DungeonTowerLink->IsTowerShowing() || Shell::ShellRaidLink->IsFighting()) {
        return true;
    }
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    const int r = Platform::Random::Instance().Range(0, 100);
    // Below 80 gives gold worth 200 touches, 80 to 89 a soul stone, 90 and up a magic stone.
    if (r < 80) {
        const auto gold = static_cast<std::int32_t>(
            Model::CheckedMath::Truncate(Model::MonsterModel::Instance().GoldPerTouch() * 200.0f));
        if (Controller != nullptr && m_parent != nullptr) {
            const Engine::Vector3 at = Controller->InTownLayer(m_parent->GetTransform());
            Controller->PaymentEffect(at.x, at.y + 30, at.z, gold, "");
        }
        common.Gold.Add(gold);
    } else if (r < 90) {
        if (m_parent != nullptr) {
            DropSomething::DropSoulstone(m_parent->GetTransform());
        }
        common.SoulStone.Add(1);
    } else {
        if (m_parent != nullptr) {
            DropSomething::DropMagicStone(m_parent->GetTransform());
        }
        common.MagicStone.Add(1);
    }
    return true;
}

} // namespace View
