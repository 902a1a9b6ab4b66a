/*
 * Computes the fighting values of a hero from its holder, the balance rows and the bonuses. Load
 * and Reload both run setStat, which takes either the store class or the SS class path, and then
 * add the runes for heroes that are not SS. An SS hero is built from the stats of its material
 * heroes, which are themselves HeroStat objects made through setStat. The Translate methods change
 * the finished values afterwards, so a Reload discards what they did.
 */
#include "heroes/HeroStat.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "data/CommonHeader.h"
#include "data/StoreType.h"
#include "data/tables/HeroSSClassDataFile.h"
#include "data/tables/ValorkeepDataRow.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroModel.h"
#include "heroes/RuneModel.h"

namespace Model {

namespace {

using Row = ValorkeepDataRow;

// Holds an out-of-range percentage at the int32 limit, where a plain cast could flip its sign.
std::int32_t toPercent(std::int64_t value)
{
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

std::unique_ptr<QMModel::SecValueDice> dice(float percent)
{
    return std::make_unique<QMModel::SecValueDice>(percent, HeroStat::DiceSize);
}

} // namespace

HeroStat::HeroStat()
    : m_Damage(StatValue::Get(0))
    , m_HP(0)
    , m_criticalRate(dice(0.0f))
    , m_evadeRate(dice(0.0f))
{
}

std::unique_ptr<HeroStat> HeroStat::Load(std::shared_ptr<HeroStatHolder> holder)
{
    auto stat = std::make_unique<HeroStat>();
    stat->setStat(std::move(holder));
    if (!stat->IsSSClassHero()) {
        stat->applyRunes();
    }
    return stat;
}

// Starts again from the base values, because applyRunes adds to the fields in place and would
// otherwise count the runes twice. The holder is passed as a shared copy, so the move inside
// setStat does not empty the member first.
void HeroStat::Reload()
{
    setStat(m_statHolder);
    if (!IsSSClassHero()) {
        applyRunes();
    }
}

void HeroStat::setStat(std::shared_ptr<HeroStatHolder> holder)
{
    if (!holder) {
        throw std::invalid_argument("A stat needs a holder");
    }
    m_statHolder = std::move(holder);
    if (m_statHolder->IsSSClassHero()) {
        setSSClassStat();
    } else {
        setStoreClassStat();
    }
    // Bonuses set from outside do not survive a new calculation.
    CriticalRateBonus = 0.0f;
    CriticalDamageBonus = 0.0f;
}

// Equipment raises the gain per level, and the bonus is a percentage of the result. Init 100,
// Increase 10, equipment 2 and level 5 give 160; a bonus of 50 makes it 240.
std::int64_t HeroStat::getInitValue(
    int elem, const ValorkeepDataRow& row, std::int32_t level, std::int64_t bonus, std::int64_t equipment) const
{
    const auto& accumulate = row.AccumulatePackage[static_cast<std::size_t>(elem)];
    const std::int64_t a = CheckedMath::Add(
        CheckedMath::Mul(CheckedMath::Add(equipment, std::int64_t{accumulate.Increase.Value()}), level),
        std::int64_t{accumulate.Init.Value()});
    return CheckedMath::Add(a, CheckedMath::Mul(bonus, a) / 100);
}

void HeroStat::setStoreClassStat()
{
    HeroStatHolder& holder = *m_statHolder;
    if (holder.IsUniqueHero()) {
        // A unique hero does not count as enhanced. The flag is cleared on the holder itself, so
        // others sharing that holder see it too.
        holder.SetEnhancedHero(false);
    }
    HeroModel& model = HeroModel::Instance();
    const ValorkeepDataRow& base = model.getDefaultData(holder.Class());
    const ValorkeepDataRow& row = model.getDataRow(holder);
    // Must be set before EnhancedLevelupBonus is called below, which picks its bonus table by
    // m_Grade.
    m_Grade = base.iHeroGrade;
    const bool unique = holder.IsUniqueHero();
    const std::int64_t craft = getCraftBonus();

    // The unique default bonus goes into the start value, so the craft and level percentages below
    // apply on top of it.
    const std::int64_t uniqueBonus = unique ? UniqueDefaultBonus() : 0;
    m_Damage
        = StatValue::Get(getInitValue(Row::WeaponStat, row, holder.AttLevel(), uniqueBonus, holder.WeaponLevelBonus()));
    std::int64_t damageBonus = craft;
    // Level 0 is left out because its effect is the default bonus already contained in the start
    // value.
    if (unique && holder.UniqueLevel() > 0) {
        damageBonus = CheckedMath::Add(damageBonus, std::int64_t{UniqueLevelupBonus()});
    } else if (holder.IsEnhancedHero()) {
        damageBonus = CheckedMath::Add(damageBonus, std::int64_t{EnhancedLevelupBonus()});
    }
    m_Damage->Accum(0, toPercent(damageBonus));

    // The HP rune is added here and not in applyRunes, so it also reaches heroes that are built
    // through setStat alone.
    std::int64_t hpBonus = holder.IsNeedRuneBonus() ? RuneModel::Instance().GetRuneBonus(holder.Class(), Rune::HP) : 0;
    const std::int64_t start
        = getInitValue(Row::ArmorStat, row, holder.HPLevel(), uniqueBonus, holder.ArmorLevelBonus());
    if (unique && holder.UniqueLevel() > 0) {
        hpBonus += UniqueLevelupBonus();
    } else if (!unique && holder.IsEnhancedHero()) {
        hpBonus += EnhancedLevelupBonus();
    }
    // The percentages are summed, not compounded: a start of 1000 with craft 20 and an HP bonus of
    // 30 gives 1500.
    const std::int64_t hp = CheckedMath::Add(start, CheckedMath::Mul(start, CheckedMath::Add(craft, hpBonus)) / 100);
    m_HP.SetValue(CheckedMath::CapStat(hp, MaxHP));

    m_attackSpeed = static_cast<float>(row.AttackSpeed) / 1000.0f;
    m_movingSpeed = static_cast<float>(row.HeroMovingSpeed);
    m_attackDistance = row.AttackDistance;
    m_criticalRate = dice(row.CriticalRate.Rate());
    m_evadeRate = dice(row.EvadeRate.Rate());
    m_criiticalDamage = row.CriticalDamage;
}

void HeroStat::setSSClassStat()
{
    const HeroSSClassDataRow* row = m_statHolder->SSClassData();
    // A row carried by the holder takes precedence over the model's balance row.
    if (row == nullptr) {
        row = &HeroModel::Instance().GetSSClassBalance(m_statHolder->Class());
    }
    const std::vector<std::unique_ptr<HeroStat>> materials = GetSSClassMaterials();
    std::int64_t hp = 0;
    std::int64_t damage = 0;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // Needs and materials are paired by index. The materials follow the model's row, so a row
        // from the holder must list its needs in the same order.
        const std::int64_t need = row->MaterialNeeds[i].Value();
        // Two materials with 500 and 300 HP, needed 2 and 3 times, give 1000 + 900 = 1900. The cap
        // is applied after each material.
        hp = CheckedMath::CapStat(CheckedMath::Add(hp, CheckedMath::Mul(materials[i]->HP(), need)), MaxHP);
        damage
            = CheckedMath::CapStat(CheckedMath::Add(damage, CheckedMath::Mul(materials[i]->Damage(), need)), MaxDamage);
    }
    // The level bonus is multiplied into HP directly, while damage receives its own through Accum.
    const double raised = static_cast<double>(hp) * (1.0 + SSClassLevelupBonus(false) / 100.0);
    m_HP.SetValue(CheckedMath::CapStat(CheckedMath::Truncate(raised), MaxHP));
    m_Damage = StatValue::Get(damage);
    m_Damage->Accum(0, SSClassLevelupBonus(true));

    m_attackSpeed = static_cast<float>(row->AttackSpeed) / 1000.0f;
    m_movingSpeed = static_cast<float>(row->MoveSpeed);
    m_attackDistance = row->AttackDistance;
    m_criticalRate = dice(row->CriticalRate / 1000.0f);
    m_evadeRate = dice(row->EvadeRate);
    m_criiticalDamage = static_cast<float>(row->CriticalDamage) / 100.0f;
}

// Expects freshly set values and must run once per setStat. The runes use different units: move
// speed is a percentage, attack speed and critical rate are thousandths, critical power is
// hundredths and evade is added as it stands.
void HeroStat::applyRunes()
{
    if (!m_statHolder->IsNeedRuneBonus()) {
        return;
    }
    RuneModel& runes = RuneModel::Instance();
    const std::int32_t type = Class();
    if (const std::int32_t m = runes.GetRuneBonus(type, Rune::MoveSpeed); m != 0) {
        m_movingSpeed += m_movingSpeed * static_cast<float>(m) / 100.0f;
    }
    if (const std::int32_t s = runes.GetRuneBonus(type, Rune::AttackSpeed); s != 0) {
        // The rune shortens the value: 1.5 with a rune of 200 becomes 1.3.
        m_attackSpeed -= static_cast<float>(s) / 1000.0f;
    }
    if (const std::int32_t c = runes.GetRuneBonus(type, Rune::CriticalRate); c != 0) {
        m_criticalRate = dice(m_criticalRate->Rate() + static_cast<float>(c) / 1000.0f);
    }
    if (const std::int32_t d = runes.GetRuneBonus(type, Rune::CriticalPower); d != 0) {
        m_criiticalDamage += static_cast<float>(d) / 100.0f;
    }
    if (const std::int32_t e = runes.GetRuneBonus(type, Rune::Evade); e != 0) {
        m_evadeRate = dice(m_evadeRate->Rate() + static_cast<float>(e));
    }
}

// The holder is cloned as well, so the copy does not share it with the original. Needs a stat that
// already has a holder, and a new field has to be added here by hand.
std::unique_ptr<HeroStat> HeroStat::Clone() const
{
    auto copy = std::make_unique<HeroStat>();
    copy->m_statHolder = m_statHolder->Clone();
    copy->m_Damage = m_Damage->Clone();
    copy->m_HP.SetValue(m_HP.Value());
    copy->m_criticalRate = dice(m_criticalRate->Rate());
    copy->m_evadeRate = dice(m_evadeRate->Rate());
    copy->m_Grade = m_Grade;
    copy->m_attackDistance = m_attackDistance;
    copy->m_attackSpeed = m_attackSpeed;
    copy->m_movingSpeed = m_movingSpeed;
    copy->m_criiticalDamage = m_criiticalDamage;
    copy->CriticalRateBonus = CriticalRateBonus;
    copy->CriticalDamageBonus = CriticalDamageBonus;
    return copy;
}

void HeroStat::TranslateHP(float rate)
{
    const double hp = static_cast<double>(m_HP.Value()) * static_cast<double>(rate);
    // A NaN product fails both comparisons and ends at MaxHP, as does one above the cap.
    const bool inRange = hp >= 0.0 && hp <= static_cast<double>(MaxHP);
    m_HP.SetValue(inRange ? std::min(CheckedMath::Truncate(hp), MaxHP) : MaxHP);
}

void HeroStat::TranslateDamage(float rate)
{
    // Turns the factor into a difference from 100 percent: 1.5 becomes 50 and 0.5 becomes -50. It
    // goes in under index 1, apart from the class bonuses at index 0.
    const std::int64_t percent = CheckedMath::Truncate(static_cast<double>(rate * 100.0f));
    m_Damage->Accum(1, toPercent(CheckedMath::Add(percent, std::int64_t{-100})));
}

// STRONG and WEAK scale HP, ANGRY and TIMID scale damage, and other values change nothing. HP is
// scaled in place, so applying STRONG twice multiplies it by 2.25.
void HeroStat::ApplyCharacterCondition(int character)
{
    enum : int { STRONG = 1, ANGRY = 2, WEAK = 3, TIMID = 4 };
    switch (character) {
    case STRONG:
        TranslateHP(1.5f);
        break;
    case ANGRY:
        TranslateDamage(1.5f);
        break;
    case WEAK:
        TranslateHP(0.5f);
        break;
    case TIMID:
        TranslateDamage(0.5f);
        break;
    default:
        break;
    }
}

// Does not test whether the hero is unique; setStoreClassStat does that before calling.
std::int32_t HeroStat::UniqueDefaultBonus() const
{
    const auto grade = static_cast<std::size_t>(HeroModel::Instance().ClassGrade(Class()));
    return CommonHeader::Instance().UniqueHeroBalances.at(grade).GetEffect(0);
}

std::int32_t HeroStat::UniqueLevelupBonus() const
{
    if (!IsUniqueHero() || m_statHolder->UniqueLevel() == -1) {
        return 0;
    }
    const auto grade = static_cast<std::size_t>(HeroModel::Instance().ClassGrade(Class()));
    return CommonHeader::Instance().UniqueHeroBalances.at(grade).GetEffect(m_statHolder->UniqueLevel());
}

std::int32_t HeroStat::EnhancedLevelupBonus() const
{
    const std::int32_t level = m_statHolder->EnhancedLevel();
    if (!IsEnhancedHero() || level == 0) {
        return 0;
    }
    const auto& bonuses = CommonHeader::Instance().HeroGemUpgradeBonus(static_cast<HeroGrade>(m_Grade));
    // Level 1 reads entry 0, and levels beyond the table keep the last entry.
    const std::int32_t index = std::min(level, static_cast<std::int32_t>(bonuses.size())) - 1;
    return bonuses.at(static_cast<std::size_t>(index)).Value();
}

std::int32_t HeroStat::SSClassDefaultBonus(bool isATT) const
{
    if (!IsSSClassHero()) {
        return 0;
    }
    const CommonHeader& header = CommonHeader::Instance();
    const auto& tuners = isATT ? header.SSClassHeroATTBalances : header.SSClassHeroHPBalances;
    // The tables begin at the first SS class, so the class number is shifted down to an index.
    return tuners.at(static_cast<std::size_t>(Class() - HeroClass::FirstSSClass)).GetEffect(0);
}

std::int32_t HeroStat::SSClassLevelupBonus(bool isATT) const
{
    if (!IsSSClassHero()) {
        return 0;
    }
    const CommonHeader& header = CommonHeader::Instance();
    const auto& tuners = isATT ? header.SSClassHeroATTBalances : header.SSClassHeroHPBalances;
    return tuners.at(static_cast<std::size_t>(Class() - HeroClass::FirstSSClass))
        .GetEffect(m_statHolder->SSClassLevel());
}

// Uses the craft level in the holder, which can differ from the level the store has now.
std::int64_t HeroStat::getCraftBonus() const
{
    HeroModel& model = HeroModel::Instance();
    return model.getAccumulatedStat(
        Row::CraftmanshipStat, model.getDefaultData(Class()), m_statHolder->CraftLevel(), 0, 0);
}

// Builds a new stat for each material in row order and hands ownership to the caller; a hero that
// is not SS gets an empty list.
std::vector<std::unique_ptr<HeroStat>> HeroStat::GetSSClassMaterials() const
{
    std::vector<std::unique_ptr<HeroStat>> materials;
    if (!IsSSClassHero()) {
        return materials;
    }
    const HeroSSClassDataRow& row = HeroModel::Instance().GetSSClassBalance(Class());
    for (const StoreType material : row.Materials) {
        auto holder = std::make_shared<HeroStatHolder>(static_cast<std::int32_t>(material));
        holder->LoadCurrentStatus();
        // Has to be set before setStat, which reads the holder while calculating.
        holder->SkipEquipments = true;
        auto stat = std::make_unique<HeroStat>();
        // Calls setStat directly instead of Load, so applyRunes does not run for materials.
        stat->setStat(std::move(holder));
        materials.push_back(std::move(stat));
    }
    return materials;
}

} // namespace Model
