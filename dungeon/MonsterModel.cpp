/*
 * Prepares the next dungeon monster and works out what killing or touching it pays. The tables
 * must be loaded first; a row number drawn by ChooseMonster or chooseBoss then goes to setMonster,
 * which turns floor, mode and the row's bonuses into the public stat fields. Damage and HP take
 * the same path: a base for the level, the type's bonus, then the high-level increase. The gold
 * rate stored by setMonster feeds both touch and kill gold, while floor, mode and the other
 * bonuses are read from shared state at the time of each call.
 */
#include "dungeon/MonsterModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "data/BuffStatus.h"
#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/tables/Characteristics.h"
#include "dungeon/link/IDungeonMissionsLink.h"
#include "dungeon/link/IDungeonPackagesLink.h"
#include "dungeon/link/IDungeonTowerLink.h"
#include "heroes/CheckedMath.h"
#include "heroes/CoinResearchModel.h"
#include "platform/random/Random.h"
#include "town/CitizenModel.h"

namespace Model {

namespace {

// HighLevelIncrease walks these in ascending order and stops at the first one not reached, so they
// must stay sorted.
constexpr std::array<std::int32_t, 3> HighLevelThresholds{100000, 500000, 1000000};
constexpr double HPHighLevelStep = 0.02;
constexpr double DamageHighLevelStep = 0.01;

// Narrows a result worked out in 64 bits without wrapping: 3000000000 becomes 2147483647.
std::int32_t saturate32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

MonsterModel::MonsterModel()
    : Damage(0)
    , MaxHP(0)
    , AttackSpeed(0)
    , MonsterCharacteristics(0)
    , MonsterSize(0)
{
}

void MonsterModel::loadDataFile()
{
    LoadTables(QMModel::DataFile::PackagedResources());
}

void MonsterModel::LoadTables(const QMModel::DataFile::ResourceLoader& loader)
{
    m_monsterData = std::make_unique<MonsterDataFile>(loader);
    m_monsterBalance = std::make_unique<MonsterTypeDataFile>(loader);
    m_monsterData->prepare();
    m_monsterBalance->prepare();
    // The minimum levels are copied out of the table so that drawing a type later need not move
    // the table off the row setMonster selected. Clearing first lets a second load replace the
    // list instead of extending it.
    m_minLevels.clear();
    const std::int32_t types = m_monsterBalance->Length();
    for (std::int32_t row = 0; row < types; ++row) {
        m_monsterBalance->gotoRow(row);
        m_minLevels.emplace_back(m_monsterBalance->MinimumLevel);
    }
}

// The stored number is cast unchecked; the switches here treat a value other than Hard or Hell as
// the normal mode.
DungeonMode MonsterModel::currentMode()
{
    return static_cast<DungeonMode>(CommonStatus::Instance().CurrentDungeonMode());
}

std::int32_t MonsterModel::normalFloor()
{
    return CommonStatus::Instance().Level.Value();
}

// A row's index is its type number, and a minimum level of -1 marks a boss, for which `maxLevel`
// is ignored. With minimum levels -1, 0 and 10, a normal draw at `maxLevel` 9 offers row 1 only,
// and at 10 rows 1 and 2.
std::vector<int> MonsterModel::typesWhere(bool boss, std::int32_t maxLevel) const
{
    std::vector<int> types;
    for (std::size_t row = 0; row < m_minLevels.size(); ++row) {
        const std::int32_t minLevel = m_minLevels[row].Value();
        if (boss ? minLevel == -1 : (minLevel != -1 && minLevel <= maxLevel)) {
            types.push_back(static_cast<int>(row));
        }
    }
    return types;
}

int MonsterModel::ChooseMonster()
{
    // Because of the added 1, a type with minimum level 10 can already appear when the floor
    // counter is 9.
    const std::vector<int> types = typesWhere(false, CheckedMath::Add(normalFloor(), 1));
    if (types.empty()) {
        throw std::runtime_error("No monster type for this floor");
    }
    // The list's size is passed as an exclusive upper bound; the check for an empty list has to
    // come first, since there would be no index to draw.
    return types[static_cast<std::size_t>(Platform::Random::Instance().Range(0, static_cast<int>(types.size())))];
}

int MonsterModel::chooseBoss()
{
    const std::vector<int> types = typesWhere(true, 0);
    if (types.empty()) {
        throw std::runtime_error("No boss type");
    }
    return types[static_cast<std::size_t>(Platform::Random::Instance().Range(0, static_cast<int>(types.size())))];
}

std::int32_t MonsterModel::GetTargetLevelForCurrentDungeon(bool isBoss) const
{
    const CommonHeader& header = CommonHeader::Instance();
    CommonStatus& status = CommonStatus::Instance();
    if (isBoss) {
        return normalFloor();
    }
    switch (currentMode()) {
    case DungeonMode::Hard:
        // Widened to 64 bits before multiplying, then saturated. A start of 100, a step of 10 and
        // floor 3 give 100 + 30 - 1 = 129.
        return saturate32(std::int64_t{header.HardDungeonBalanceStart.Value()}
            + std::int64_t{header.HardDungeonStep.Value()} * status.HardFloor.Value() - 1);
    case DungeonMode::Hell:
        return saturate32(std::int64_t{header.HellDungeonBalanceStart.Value()}
            + std::int64_t{header.HellDungeonStep.Value()} * status.HellFloor.Value() - 1);
    default:
        return normalFloor();
    }
}

// Inside the table the level picks its own row, and a negative level uses row 0. The row's damage
// is then raised by `rate` percent per level: damage 200 at level 50 with a rate of 2 gains 100 %
// and becomes 400.
std::int64_t MonsterModel::BaseDamage(std::int32_t level)
{
    const CommonHeader& header = CommonHeader::Instance();
    const std::int32_t rows = m_monsterData->Length();
    const float rate = header.MonsterDamageDefaultIncreaseRate.Value();
    if (level < rows) {
        const float d = static_cast<float>(m_monsterData->getData(std::max(level, 0)).Damage);
        return CheckedMath::Add(
            static_cast<std::int64_t>(d), CheckedMath::Truncate(rate * static_cast<float>(level) * d / 100.0f));
    }
    // From `rows` upward the last row stays the base. The per-level percentage goes on growing,
    // and a second one is added for the levels past the table, counted from 1 at level == rows.
    const float d = static_cast<float>(m_monsterData->getData(rows - 1).Damage);
    const float steps = static_cast<float>((level - rows + 1) / header.MonsterDamageIncreaseN.Value());
    const float percent = rate * static_cast<float>(level) + header.MonsterDamageIncreaseRatePerN.Value() * steps;
    return CheckedMath::Add(static_cast<std::int64_t>(d), CheckedMath::Truncate(percent * d / 100.0f));
}

// Follows the same two branches as BaseDamage with the HP column and HP rates; beyond the table
// the sum is also held to MAX_HP.
std::int64_t MonsterModel::BaseHP(std::int32_t level)
{
    const CommonHeader& header = CommonHeader::Instance();
    const std::int32_t rows = m_monsterData->Length();
    const float rate = header.MonsterHPDefaultIncreaseRate.Value();
    if (level < rows) {
        const float h = static_cast<float>(m_monsterData->getData(std::max(level, 0)).HP);
        return CheckedMath::Add(
            static_cast<std::int64_t>(h), CheckedMath::Truncate(rate * static_cast<float>(level) * h / 100.0f));
    }
    const float h = static_cast<float>(m_monsterData->getData(rows - 1).HP);
    const float steps = static_cast<float>((level - rows + 1) / header.MonsterHPIncreaseN.Value());
    const float percent = rate * static_cast<float>(level) + header.MonsterHPIncreaseRatePerN.Value() * steps;
    return CheckedMath::CapStat(
        CheckedMath::Add(static_cast<std::int64_t>(h), CheckedMath::Truncate(percent * h / 100.0f)), MAX_HP);
}

std::int64_t MonsterModel::HighLevelIncrease(std::int64_t value, std::int32_t level, double step, std::int64_t cap)
{
    for (const std::int32_t threshold : HighLevelThresholds) {
        if (value >= cap) {
            return cap;
        }
        // The increase starts one level before the threshold itself: at level 99999 the factor
        // below is 1, at 100000 it is 2.
        if (level < threshold - 1) {
            break;
        }
        // Each threshold passed works on the value already raised by the one before, so the
        // increases compound. A value of 1000 at level 100098 with a step of 0.02 gains 100 * 0.02
        // * 1000 = 2000 and becomes 3000.
        const std::int64_t add = CheckedMath::Truncate(
            static_cast<double>(std::int64_t{level} - threshold + 2) * step * static_cast<double>(value));
        if (add < 0 || add >= cap) {
            return cap;
        }
        // Two amounts that are each below a cap near 9.2e18 can still add up to more than 64 bits
        // hold, hence the checked addition.
        std::int64_t sum = 0;
        if (__builtin_add_overflow(value, add, &sum)) {
            return cap;
        }
        value = sum;
    }
    return std::min(value, cap);
}

void MonsterModel::setMonster(int type, bool isBoss)
{
    const CommonHeader& header = CommonHeader::Instance();
    const std::int32_t level = GetTargetLevelForCurrentDungeon(isBoss);
    const DungeonMode mode = currentMode();
    MonsterResistance resistance = MonsterResistance::None;
    // Hard draws one of the four resistances (1 to 4) and Hell one of the four immunities (5 to
    // 8), as the End values are exclusive. A boss gets none in either mode.
    if (!isBoss && mode == DungeonMode::Hard) {
        resistance = static_cast<MonsterResistance>(Platform::Random::Instance().Range(
            static_cast<int>(MonsterResistance::ResistanceStart), static_cast<int>(MonsterResistance::ResistanceEnd)));
    } else if (!isBoss && mode == DungeonMode::Hell) {
        resistance = static_cast<MonsterResistance>(Platform::Random::Instance().Range(
            static_cast<int>(MonsterResistance::ImmuneStart), static_cast<int>(MonsterResistance::ImmuneEnd)));
    }
    CurType = type;
    CurResistance = resistance;
    // The bonus, look and trait fields read below are those of the selected row, so this has to
    // come before them.
    m_monsterBalance->gotoRow(type);

    const std::int64_t baseDamage = BaseDamage(level);
    const std::int64_t baseHP = BaseHP(level);
    // The header holds gold in thousandths, so 2500 gives 2.5 a touch. The normal floor sets it
    // even in Hard and Hell.
    m_goldPerTouch = static_cast<float>(header.GoldPerTouch.getValueForStep(normalFloor())) / 1000.0f;

    // Bonuses are percentages: a base of 200 with a bonus of 150 gives 300 before the high-level
    // increase.
    std::int64_t damage = HighLevelIncrease(
        CheckedMath::Mul(baseDamage, m_monsterBalance->DamageBonus) / 100, level, DamageHighLevelStep, MAX_DAMAGE);
    const std::int64_t hp
        = HighLevelIncrease(CheckedMath::Truncate(m_monsterBalance->HPBonus / 100.0 * static_cast<double>(baseHP)),
            level, HPHighLevelStep, MAX_HP);
    // The mode's multiplier comes after the high-level increase and raises damage only; HP differs
    // between modes just through the level.
    if (!isBoss && mode == DungeonMode::Hard) {
        damage = CheckedMath::CapStat(CheckedMath::Mul(damage, header.HardDungeonStatIncrease.Value()), MAX_DAMAGE);
    } else if (!isBoss && mode == DungeonMode::Hell) {
        damage = CheckedMath::CapStat(CheckedMath::Mul(damage, header.HellDungeonStatIncrease.Value()), MAX_DAMAGE);
    }

    Damage.SetValue(damage);
    MaxHP.SetValue(hp);
    AttackSpeed.SetValue(
        saturate32(std::int64_t{header.MonsterAttackSpeed.Value()} * m_monsterBalance->AttackSpeedBonus / 100));
    MonsterSize.SetValue(m_monsterBalance->MonsterSize);
    MonPrefeb = m_monsterBalance->PrefebName;
    Skin = m_monsterBalance->PrefebSkin;
    Missile = m_monsterBalance->PrefebMissile;
    // The five traits are ORed into a single number for the battle to read.
    MonsterCharacteristics.SetValue(Characteristics::GET_ATT_TYPE(m_monsterBalance->Type)
        | Characteristics::GET_ORIENT_TYPE(m_monsterBalance->Orient)
        | Characteristics::GET_PROPERTY_TYPE(m_monsterBalance->Property)
        | Characteristics::GET_SIZE_TYPE(m_monsterBalance->Size)
        | Characteristics::GET_LOOK_TYPE(m_monsterBalance->Look));
}

// Before the first setMonster the stored rate is 0, so the result is the bonuses alone. The
// bonuses are read afresh, so a change in them counts at once for the current monster.
float MonsterModel::GoldPerTouchPure() const
{
    const CommonStatus& status = CommonStatus::Instance();
    return m_goldPerTouch
        + static_cast<float>(CitizenModel::Instance().NumberOfRescuedCitizen())
        * static_cast<float>(CommonHeader::Instance().CitizenRescueTouchGoldBonus.Value())
        + static_cast<float>(status.BossRewardTouchGold.Value()) + DungeonPackagesLink->PackageTouchGoldBonus()
        + DungeonBeginnersMissionsLink->BeginnersMissionTouchGoldBonus() + DungeonTowerLink->BattleTowerTouchGoldBonus()
        + static_cast<float>(
            CoinResearchModel::Instance().Effect(CoinResearch::TouchGold, CoinResearchModel::SavedLevel));
}

// The buff multiplies the whole sum, flat bonuses included. KillGold starts from the pure value,
// so the buff does not reach it.
float MonsterModel::GoldPerTouch() const
{
    const float pure = GoldPerTouchPure();
    return BuffStatus::Instance().HasBuff(BuffStatus::Type::TOUCH_GOLD_2X) ? pure * 3 : pure;
}

float MonsterModel::ClearLimitTime()
{
    const CommonHeader& header = CommonHeader::Instance();
    switch (currentMode()) {
    case DungeonMode::Hard:
        return static_cast<float>(header.HardDungeonClearTime.Value());
    case DungeonMode::Hell:
        return static_cast<float>(header.HellDungeonClearTime.Value());
    default:
        return header.MonsterClearTimeLimit.Value();
    }
}

// A clock exactly at the limit still counts as clear.
bool MonsterModel::IsClear()
{
    return CommonStatus::Instance().BattleTimeWithThisMonster.Value() <= ClearLimitTime();
}

std::int64_t MonsterModel::KillGold() const
{
    return CheckedMath::Truncate(GoldPerTouchPure() * 150.0f);
}

// The level is worked out from the current floor and mode, so moving the floor on before paying
// changes the amount. Level 108 gives 10, level 109 gives 11 and level 199 gives 20.
std::int64_t MonsterModel::KillFame(bool isBoss) const
{
    const std::int32_t level = GetTargetLevelForCurrentDungeon(isBoss);
    return level >= 100 ? 10 + (std::int64_t{level} - 99) / 10 : 10;
}

// Nothing here remembers a payment: every call after the tutorial pays again, so it must be made
// once per kill.
bool MonsterModel::PayKillReward(bool isBoss) const
{
    CommonStatus& status = CommonStatus::Instance();
    if (status.TutorialState() != CommonStatus::TutorialFinishedState) {
        return false;
    }
    status.Gold.Add(KillGold());
    status.Fame.Add(KillFame(isBoss));
    return true;
}

} // namespace Model
