/*
 * Builds the shared table of game balance constants and answers lookups in it. Small helpers make
 * integer sequences, builders combine them into price and effect tables, and the constructor wraps
 * the results in value holders. One static instance is handed out as const, while Shaking reaches
 * the same object through the private-style accessor writable. The inventory methods combine a
 * table with the current level held by CommonStatus, so they need that singleton too. Lookups by
 * grade, dungeon item or costume throw on a value without a table.
 */
#include "data/CommonHeader.h"

#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "data/CommonStatus.h"

namespace Model {
namespace {

using QMModel::SecValueFloat;
using QMModel::SecValueInt32;
using QMModel::SecValueIntLevelTuner;
using Values = std::vector<std::int32_t>;

// The record is never written, so one masked copy per holder is enough.
constexpr int OneCopy = 1;
constexpr std::int32_t DiceSize = 10000;

// first, first + step, first + 2 step, ... (count entries).
Values steps(std::int32_t first, std::int32_t step, int count)
{
    // steps(100, 50, 8) runs from 100 to 450, and a negative step descends: steps(29, -1, 5) gives
    // 29 down to 25. A count of 0 gives an empty list.
    Values values;
    for (int i = 0; i < count; ++i) {
        values.push_back(first + step * i);
    }
    return values;
}

Values repeat(std::int32_t value, int count)
{
    // The parentheses pick the constructor for count copies of a value; braces would select the
    // one that takes a list of elements. The count must not be negative, because the cast would
    // make it enormous.
    return Values(static_cast<std::size_t>(count), value);
}

// Appends the parts in the order given, so lengths add up and later parts shift. join({steps(100,
// 50, 8), repeat(500, 7)}) has 15 entries: 450 at index 7 and 500 from index 8 on.
Values join(std::initializer_list<Values> parts)
{
    Values values;
    for (const Values& part : parts) {
        values.insert(values.end(), part.begin(), part.end());
    }
    return values;
}

CommonHeader::Int32Array ints(const Values& values)
{
    return SecValueInt32::SingleArr(values);
}

CommonHeader::FloatArray floats(const std::vector<float>& values)
{
    return SecValueFloat::SingleArr(values);
}

// Length of both the price and the bonus table for hero gems, which keeps the two aligned by
// index.
constexpr int GemUpgradeSteps = 150;

Values heroGemUpgradePrices()
{
    Values prices;
    for (int i = 0; i < GemUpgradeSteps; ++i) {
        // Rises by 10 from 10 at index 0 to 500 at index 49, stays at 500 through index 98, and is
        // 550 from index 99 to the end.
        prices.push_back(i < 50 ? 10 * (i + 1) : i < 99 ? 500 : 550);
    }
    return prices;
}

// Five blocks of ten whose step grows by 15 each block, then +100 a level.
Values heroGemUpgradeBonuses()
{
    Values bonuses;
    std::int32_t bonus = 0;
    for (const std::int32_t step : {15, 30, 45, 60, 75}) {
        for (int k = 0; k < 10; ++k) {
            // Appends the running sum, not the step, so each block continues from the last one.
            // The blocks end at 150, 450, 900, 1500 and 2250.
            bonuses.push_back(bonus += step);
        }
    }
    for (int i = 50; i < GemUpgradeSteps; ++i) {
        // 2350 is the 2250 reached by the blocks plus the first 100. Changing a block's step means
        // changing this start as well, or the curve jumps at index 50. The last entry, index 149,
        // is 12250.
        bonuses.push_back(2350 + 100 * (i - 50));
    }
    return bonuses;
}

// Length of the price table of each equipment grade and of the effect table they share.
constexpr int EquipmentGradeSteps = 150;

// An equipment grade's prices rise linearly, may hold the last linear price a while, then sit on a base price
// that rises by 10 at steps 49, 99 and 149.
struct EquipmentPriceShape {
    // Index i of the rising part costs perLevel * (i + 1).
    std::int32_t perLevel;
    // Number of rising entries, and also the factor that fixes the plateau price.
    int linearSteps;
    // First index on the base price, not a length. Equal to linearSteps, it leaves no plateau.
    int plateauEnd;
    // Price from plateauEnd up to index 48, before the additions of 10, 20 and 30.
    std::int32_t base;
};

Values equipmentGradePrices(const EquipmentPriceShape& shape)
{
    Values prices;
    for (int i = 0; i < EquipmentGradeSteps; ++i) {
        // The tests run from the lowest range up, so each branch may assume the earlier ones
        // failed. For {6, 27, 32, 160}, indexes 0 to 26 cost 6 to 162, 27 to 31 stay at 162, 32 to
        // 48 cost 160, 49 to 98 cost 170, 99 to 148 cost 180, and 149 costs 190.
        if (i < shape.linearSteps) {
            prices.push_back(shape.perLevel * (i + 1));
        } else if (i < shape.plateauEnd) {
            prices.push_back(shape.perLevel * shape.linearSteps);
        } else {
            prices.push_back(shape.base + (i < 49 ? 0 : i < 99 ? 10 : i < 149 ? 20 : 30));
        }
    }
    return prices;
}

CommonHeader::TunerArray equipmentGradeEffects()
{
    // One shape per tuner, and the order here is the order of the resulting array. The first three
    // have no plateau; the last two hold their linear price up to index 31.
    constexpr EquipmentPriceShape shapes[]
        = {{3, 32, 32, 100}, {4, 30, 30, 120}, {5, 28, 28, 140}, {6, 27, 32, 160}, {7, 26, 32, 180}};
    Values effects;
    for (int i = 0; i < EquipmentGradeSteps; ++i) {
        // The multiplication comes first and the integer division drops the half, so the effects
        // run 2, 5, 7, 10 and end at 375. Dividing first would give steps of 2 only.
        effects.push_back(5 * (i + 1) / 2);
    }
    CommonHeader::TunerArray tuners;
    for (const EquipmentPriceShape& shape : shapes) {
        tuners.emplace_back(equipmentGradePrices(shape), 0, effects);
    }
    return tuners;
}

constexpr int UniqueHeroSteps = 150;

CommonHeader::TunerArray uniqueHeroBalances()
{
    Values prices;
    Values effects;
    for (int i = 0; i < UniqueHeroSteps; ++i) {
        // Climbs by 20 to 880 at index 43, jumps to 1000 at index 44, then climbs by 20 again to
        // 3100 at index 149.
        prices.push_back(i < 44 ? 20 * (i + 1) : 1000 + 20 * (i - 44));
        // After 20 and 50 the slope grows in stages: 75 to 750 by 25 for indexes 2 to 29, 800 to
        // 2250 by 50 for indexes 30 to 59, then from 2350 by 100 up to 11250. Each stage subtracts
        // its own first index, so moving a boundary means changing both the test and the offset.
        effects.push_back(i == 0 ? 20
                : i == 1         ? 50
                : i < 30         ? 75 + 25 * (i - 2)
                : i < 60         ? 800 + 50 * (i - 30)
                                 : 2350 + 100 * (i - 60));
    }
    CommonHeader::TunerArray tuners;
    for (int grade = 0; grade < 3; ++grade) {
        // The grades get separate tuners with equal contents, so one can later be given its own
        // numbers without touching the others.
        tuners.emplace_back(prices, 300, effects);
    }
    return tuners;
}

// Number of SS types. The balance arrays, condition tables, opening prices and opening conditions
// are all sized by it, so a new type needs a row in both balance arrays.
constexpr int SSClassTypes = 8;
// Length of the SS upgrade tables: conditions, prices and effects are all generated with it and so
// match index by index.
constexpr int SSClassSteps = 105;

std::array<CommonHeader::Int32Array, SSClassTypes> ssClassHeroUpgradeConditions()
{
    Values conditions;
    for (int i = 0; i < SSClassSteps; ++i) {
        // Goes from 12 by 2 to 80 at index 34, then from 81 by 1 to 150 at index 104.
        conditions.push_back(i < 35 ? 12 + 2 * i : 81 + (i - 35));
    }
    std::array<CommonHeader::Int32Array, SSClassTypes> tables;
    for (CommonHeader::Int32Array& table : tables) {
        // The values are the same for each type, but ints is called anew to build each table.
        table = ints(conditions);
    }
    return tables;
}

// Initial effect and effect table of one SS type's attack or HP tuner.
struct SSClassBalance {
    std::int32_t initial;
    // Key for ssClassEffects, which knows 'A' and 'B'; another letter, such as the 'C' used below,
    // takes its default branch.
    char table;
};

Values ssClassEffects(char table)
{
    // B doubles A at each index and the default is one and a half times A. At the last index, 104,
    // they reach 5300, 10600 and 7950.
    switch (table) {
    case 'A':
        return steps(100, 50, SSClassSteps);
    case 'B':
        return steps(200, 100, SSClassSteps);
    default:
        return steps(150, 75, SSClassSteps);
    }
}

// By StoreType - 23: ShieldBearer, Artillery, LordOfTerror, HighPriest, DragonSlayer, BeastFighter,
// HighElfMagician, Randomoner.
constexpr SSClassBalance SSClassATT[SSClassTypes]
    = {{50, 'A'}, {100, 'B'}, {100, 'B'}, {100, 'B'}, {100, 'B'}, {100, 'C'}, {100, 'B'}, {100, 'A'}};
// Rows follow the type order of SSClassATT. ShieldBearer has the stronger table here and the
// weaker one for attack; BeastFighter uses C and Randomoner A in both, and the remaining types are
// the reverse of ShieldBearer.
constexpr SSClassBalance SSClassHP[SSClassTypes]
    = {{100, 'B'}, {50, 'A'}, {50, 'A'}, {50, 'A'}, {50, 'A'}, {50, 'C'}, {50, 'A'}, {50, 'A'}};

// Taking the array by reference keeps its size in the type, so an array of another length does not
// compile. The prices are shared by all rows: the attack tuners get 30 to 3150 in steps of 30, the
// HP tuners get zeros.
CommonHeader::TunerArray ssClassBalances(const SSClassBalance (&balances)[SSClassTypes], const Values& prices)
{
    CommonHeader::TunerArray tuners;
    for (const SSClassBalance& balance : balances) {
        tuners.emplace_back(prices, balance.initial, ssClassEffects(balance.table));
    }
    return tuners;
}

std::array<std::string, 10> superHeroCostumeNames()
{
    std::array<std::string, 10> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Gives CaptainCos0 to CaptainCos9, the suffix being the index and so the number of the
        // costume in CaptainCostume.
        names[i] = "CaptainCos" + std::to_string(i);
    }
    return names;
}

// The seven weights add up to 100, and all three lists in RuneUpgradeRate are made from them. Like
// the two lists below, this is a namespace-scope object that the constructor reads, so the
// instance must not be requested by another source file's static initializer that could run
// earlier.
const std::vector<float> RuneWeights = {32, 8, 8, 6, 8, 8, 30};

// Shared by the Default and Attack costumes.
const Values CaptainCosDefaultPrices = join({steps(100, 50, 8), repeat(500, 7)});
// 21 to 30 by 1, then 32 to 40 by 2: 15 entries, one for each of the 15 prices above.
const Values CaptainCosDefaultEffects = join({steps(21, 1, 10), steps(32, 2, 5)});

} // namespace

// Sets the constants once. Where a tuner takes a price list and an effect list, both have the same
// length and must grow together; DungeonDecoTurret, for example, has 1 + 5 + 4 prices and 9 + 1
// effects. HeroTouchBonusCondition and HeroTouchBonusDice are filled with addresses of sibling
// members, so they are tied to this very object and stay valid as long as it lives.
CommonHeader::CommonHeader()
    : NoviceSpeedMin(55.0f, OneCopy)
    , NoviceSpeedMax(65.0f, OneCopy)
    , WanderingNovieGenTime(5.0f, OneCopy)
    , GemHeroVisitTiming(1600, OneCopy)
    , GemHeroVisitNumbers(5, OneCopy)
    , MercifulPayment(2.0f, OneCopy)
    , HeroStrongRate(0.0f, OneCopy)
    , HeroAngryRate(0.0f, OneCopy)
    , HeroWeakRate(0.0f, OneCopy)
    , HeroTimidRate(0.0f, OneCopy)
    , HeroWeakMindRate(0.0f, OneCopy)
    , HeroMercifulRate(0.0f, OneCopy)
    , ContructionTimeTouchBonus(1.0f, OneCopy)
    , DecorationItemResellingPriceRate(0.33333f, OneCopy)
    , SuperHeroRevivalTimeIncreaseStep(1, OneCopy)
    , BuildScores(ints({200, 300, 500, 800, 1200, 3000, 6000, 11000, 19000, 19000, 55000, 55000, 120000, 120000, 240000,
          240000, 480000, 480000, 1000000, 1000000, 1000000, 1000000, 1200000, 1200000, 1200000, 1500000, 1500000,
          1500000, 2000000, 2000000, 2000000, 2500000, 2500000, 2500000, 2500000, 3000000, 3000000, 3000000, 3500000,
          3500000, 4500000, 4500000, 4500000, 4500000}))
    , HeroTouchBonus_Speed_Condition(5, 15)
    , HeroTouchBonus_Gold_Condition(5, 15)
    , HeroTouchBonus_Damage_Condition(5, 15)
    , HeroTouchBonus_Shield_Condition(5, 15)
    , HeroTouchBonus_Heal_Condition(5, 15)
    , HeroTouchBonus_Speed_Dice(50.0f, DiceSize)
    , HeroTouchBonus_Gold_Dice(50.0f, DiceSize)
    , HeroTouchBonus_Damage_Dice(50.0f, DiceSize)
    , HeroTouchBonus_Shield_Dice(50.0f, DiceSize)
    , HeroTouchBonus_Heal_Dice(50.0f, DiceSize)
    , HeroTouchBonusCondition{&HeroTouchBonus_Speed_Condition, &HeroTouchBonus_Gold_Condition,
          &HeroTouchBonus_Damage_Condition, &HeroTouchBonus_Shield_Condition, &HeroTouchBonus_Heal_Condition}
    , HeroTouchBonusDice{&HeroTouchBonus_Speed_Dice, &HeroTouchBonus_Gold_Dice, &HeroTouchBonus_Damage_Dice,
          &HeroTouchBonus_Shield_Dice, &HeroTouchBonus_Heal_Dice}
    , HeroTouchBonus_Speed(2.0f, OneCopy)
    , HeroTouchBonus_Gold(0.5f, OneCopy)
    , HeroTouchBonus_Damage(0.2f, OneCopy)
    , HeroTouchBonus_Shield(0.7f, OneCopy)
    , HeroTouchBonus_Heal(1.0f, OneCopy)
    , NormalChestGemblePrice(1000, OneCopy)
    , NormalChestGembleType(100, OneCopy)
    , GoldChestGemblePrice(60, OneCopy)
    , GoldChestGembleType(1000, OneCopy)
    , DiamondChestGemblePrice(200, OneCopy)
    , DiamondChestGembleType(1000, OneCopy)
    , HeroPieceNormalChestQuantity(1, OneCopy)
    , HeroPieceGoldChestQuantity(6, OneCopy)
    , HeroPieceDiamondChestQuantity(8, OneCopy)
    , HeroPieceNormalChestRateGradeA(0.6f, DiceSize)
    , HeroPieceNormalChestRateGradeB(4.0f, DiceSize)
    , HeroPieceGoldChestRateGradeA(20.0f, DiceSize)
    , HeroPieceGoldChestRateGradeB(100.0f, DiceSize)
    , HeroPieceDiamondChestRateGradeA(100.0f, DiceSize)
    , MonsterClearTimeLimit(60.0f, OneCopy)
    , Range1HeroUnderAttackRate(60.0f, DiceSize)
    , Range2HeroUnderAttackRate(30.0f, DiceSize)
    , GoldPerTouch(80000, 400, 1)
    , MaximumTouchGoldCountPerSecond(15.0f, OneCopy)
    , MonsterAttackSpeed(333, OneCopy)
    , MonsterHPDefaultIncreaseRate(0.04f, OneCopy)
    , MonsterDamageDefaultIncreaseRate(0.015f, OneCopy)
    , MonsterHPIncreaseN(20, OneCopy)
    , MonsterDamageIncreaseN(10, OneCopy)
    , MonsterHPIncreaseRatePerN(3.0f, OneCopy)
    , MonsterDamageIncreaseRatePerN(3.0f, OneCopy)
    , BossMonsterTiming(600, OneCopy)
    , BossMonsterHPRate(2.0f, OneCopy)
    , BossMonsterDamageRate(1.0f, OneCopy)
    , BossRewardTier1(3.0f, DiceSize)
    , BossRewardTier2(47.0f, DiceSize)
    , BossRewardTier3(50.0f, DiceSize)
    , BossMonsterRewardGoldSmall(180.0f, OneCopy)
    , BossMonsterRewardGoldMedium(350.0f, OneCopy)
    , BossMonsterRewardGoldLarge(600.0f, OneCopy)
    , BossMonsterRewardGemSmall(3, OneCopy)
    , BossMonsterRewardGemMedium(6, OneCopy)
    , BossMonsterRewardGemLarge(15, OneCopy)
    , BossMonsterRewardFameSmall(180.0f, OneCopy)
    , BossMonsterRewardFameMedium(350.0f, OneCopy)
    , BossMonsterRewardFameLarge(600.0f, OneCopy)
    , BossRewardCaptainHPMax(500, OneCopy)
    , BossRewardCaptainDamageMax(500, OneCopy)
    , BossRewardCaptainDefenceMax(500, OneCopy)
    , BossSkillProbability(50.0f, OneCopy)
    , HeroBarrierEffect(3, OneCopy)
    , HeroSkillRate(floats({20, 20, 100, 20, 20, 30, 20, 10, 30, 20, 20, 100, 20, 10, 30, 30, 10, 25, 25, 3, 20, 5, 0,
          100, 10, 100, 100, 100, 100, 100, 100}))
    , NormalDungeonClearFloor(100000, OneCopy)
    , DungeonClearRewardAmount(2000, OneCopy)
    , HardDungeonClearFloor(10000, OneCopy)
    , HellDungeonClearFloor(10000, OneCopy)
    , HardDungeonClearTime(50, OneCopy)
    , HardDungeonStep(5, OneCopy)
    , HardDungeonStatIncrease(2, OneCopy)
    , HardDungeonBalanceStart(50000, OneCopy)
    , HellDungeonClearTime(40, OneCopy)
    , HellDungeonStep(10, OneCopy)
    , HellDungeonStatIncrease(4, OneCopy)
    , HellDungeonBalanceStart(100000, OneCopy)
    , ClearRewardPerHeros(0.01f, OneCopy)
    , SoulStoneRate(5, OneCopy)
    , SoulStoneTimeLimit(150, OneCopy)
    , SoulStoneDropLimit(20, OneCopy)
    , SoulStoneTouchRate(1, OneCopy)
    , SoulStoneTouchTimeLimit(300, OneCopy)
    , StoreBrokenInitialTime(1800, OneCopy)
    , StoreBrokenRepeatTime(300, OneCopy)
    , CitizenChangeTimings(ints({5, 10, 20, 30, 40, 50, 60, 70, 80, 100}))
    , CitizenChangeStep(50, OneCopy)
    , CitizenMessageWaiting(20, OneCopy)
    , CitizenMessageShowing(3, OneCopy)
    , CitizenRewardSteps(ints(steps(1000, 1000, 10)))
    , CitizenReward(10000, OneCopy)
    , CitizenRescueTouchGoldBonus(1, OneCopy)
    , DungenDecoGoldBonus(5.0f, OneCopy)
    , DungenDecoTurret1Timing(4.0f, OneCopy)
    , DungenDecoTurret2Timing(4.0f, OneCopy)
    , DungenDecoTurret3Timing(4.0f, OneCopy)
    , DungenDecoStunTiming(10.0f, OneCopy)
    , DungenDecoHeroBarrierDuration(5.0f, OneCopy)
    , DungenDecoDevilShrineTiming(30.0f, OneCopy)
    , DungeonDecoCopy(join({steps(30, 30, 10), steps(350, 50, 5)}), 5, steps(6, 1, 15))
    , DungeonDecoCoating(join({steps(20, 20, 10), steps(230, 30, 5)}), 5, steps(6, 1, 15))
    , DungeonDecoTurret(join({{50}, steps(100, 100, 5), repeat(500, 4)}), 100, join({steps(300, 200, 9), {2200}}))
    , DungeonDecoGold({500, 900}, 5, {4, 3})
    , DungeonDecoStun({500, 900}, 1, {2, 3})
    , DungeonDecoRescue({300, 500}, 5, {4, 3})
    , DungeonDecoDevilShrine(steps(100, 100, 10), 10, steps(11, 1, 10))
    , DungeonDecoGreateRescue(steps(100, 100, 5), 30, steps(29, -1, 5))
    , SuperHeroCostumeOpenPrices(ints({0, 600, 800, 800, 800, 600, 5000000, 5000000, 10000000, 10000000}))
    , SuperHeroCostumePriceTypes(ints({-1, 1, 1, 1, 1, 1, 0, 0, 0, 0}))
    , SuperHeroCostumeNames(superHeroCostumeNames())
    , CaptainCosDefault(CaptainCosDefaultPrices, 20, CaptainCosDefaultEffects)
    , CaptainCosRed(join({steps(100, 100, 4), repeat(500, 6)}), 50, {60, 70, 80, 90, 100, 120, 140, 160, 180, 250})
    , CaptainCosAttack(CaptainCosDefaultPrices, 20, CaptainCosDefaultEffects)
    , CaptainCosPheonix(repeat(100, 5), 95, steps(96, 1, 5))
    , CaptainCosFasten(steps(100, 50, 5), 250, steps(300, 50, 5))
    , CaptainCosGOMGOMGOM(join({steps(100, 100, 5), repeat(500, 3)}), 200, {300, 400, 500, 650, 800, 1000, 1200, 1500})
    , CaptainCosPoor(
          steps(100, 100, 18), 10, {20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200, 230, 260, 290, 350})
    , CaptainCosMiner(steps(200, 200, 5), 5, steps(6, 1, 5))
    , CaptainCosBakery(steps(100, 100, 10), 10, steps(11, 1, 10))
    , CaptainCosRainCoat(steps(100, 100, 20), 30, steps(31, 1, 20))
    , GemToGoldPrices(ints({60, 300, 600}))
    , GemToFamePrices(ints({60, 300, 600}))
    , GemToKeyPrices(ints({60, 300, 600}))
    , GemToRunePrices(ints({60, 300, 600}))
    , GemToSoulStonePrices(ints({60, 300, 600}))
    , GemToRaidTicketPrices(ints({60, 300, 600}))
    , GemToCoinPrices(ints({60, 300, 600}))
    , GemToKeys(ints({24, 140, 320}))
    , GemToRaidTickets(ints({24, 140, 320}))
    , GemToCoins(ints({90, 600, 1500}))
    , GemToGoldRates(floats({1008, 7056, 18816}))
    , GemToFameRates(floats({1008, 7056, 18816}))
    , GemToRuneRates(floats({2, 16, 40}))
    , GemToSoulStoneRates(floats({0.1f, 0.15f, 0.2f}))
    , DustToGoldPrices(ints({3, 5, 7}))
    , DustToFamePrices(ints({3, 5, 7}))
    , DustToKeyPrices(ints({3, 5, 7}))
    , DustToRunePrices(ints({3, 5, 7}))
    , DustToRaidTicketPrices(ints({3, 5, 7}))
    , DustToCoinPrices(ints({3, 5, 7}))
    , DustToKeys(ints({2, 4, 6}))
    , DustToRaidTickets(ints({2, 4, 6}))
    , DustToCoins(ints({2, 4, 6}))
    , DustToGoldRates(floats({90, 158, 225}))
    , DustToFameRates(floats({90, 158, 225}))
    , DustToRuneRates(floats({0.1f, 0.2f, 0.3f}))
    , BattleTowerRewardGem10Rate(1.0f, DiceSize)
    , BattleTowerRewardGem6_9Rate(3.0f, DiceSize)
    , BattleTowerRewardGem3_5Rate(6.0f, DiceSize)
    , TowerKeyInventoryLevel({100, 200, 300, 400, 500, 500, 500, 500, 600, 600, 600, 600, 600}, 10,
          {15, 20, 25, 35, 50, 65, 80, 100, 120, 140, 160, 180, 200})
    , WorldRaidTicketInventoryLevel({100, 200, 300, 400, 600}, 20, {40, 80, 160, 320, 640})
    , RuneUpgradeRate{floats(RuneWeights), floats(RuneWeights), floats(RuneWeights)}
    , HeroGemUpgradePriceA(ints(heroGemUpgradePrices()))
    , HeroGemUpgradePriceB(ints(heroGemUpgradePrices()))
    , HeroGemUpgradePriceC(ints(heroGemUpgradePrices()))
    , HeroGemUpgradeBonusA(ints(heroGemUpgradeBonuses()))
    , HeroGemUpgradeBonusB(ints(heroGemUpgradeBonuses()))
    , HeroGemUpgradeBonusC(ints(heroGemUpgradeBonuses()))
    , EquipmentGradeEffects(equipmentGradeEffects())
    , UniqueHeroOpenPrices(ints({160, 240, 320}))
    , UniqueHeroOpenAttConditions(ints({200, 300, 400}))
    , UniqueHeroOpenHPConditions(ints({200, 300, 400}))
    , UniqueHeroOpenCraftmanshipConditions(ints({20, 40, 60}))
    , UniqueHeroBalances(uniqueHeroBalances())
    , SSClassStoreOpenPrice(6000000000, OneCopy)
    , SSClassMaterialProbability(50.0f, DiceSize)
    , SSClassHeroOpenPrice(ints(repeat(100, SSClassTypes)))
    , SSClassHeroOpenCondition(ints(repeat(10, SSClassTypes)))
    , SSClassHeroUpgradeCondition(ssClassHeroUpgradeConditions())
    , SSClassHeroATTBalances(ssClassBalances(SSClassATT, steps(30, 30, SSClassSteps)))
    , SSClassHeroHPBalances(ssClassBalances(SSClassHP, repeat(0, SSClassSteps)))
    , PieceExchangeSameGrade(5, OneCopy)
    , PieceExchangeHigherGrade(10, OneCopy)
    , DailyMissionTodayClearRewardAmount(20, OneCopy)
    , DailyMissionEasyCondition(ints({10, 10, 1000, 1, 5, 3}))
    , DailyMissionHardCondition(ints({50, 60, 5000, 3, 30, 10}))
    , DailyMissionEasyRewardAmount(ints({2, 300, 2, 300}))
    , DailyMissionHardRewardAmount(ints({5, 900, 5, 900}))
    , ReviewRewardGold(100000, OneCopy)
{
}

CommonHeader& CommonHeader::writable()
{
    // Built on the first call, with the language guarding against two threads constructing it at
    // once. It lives until program exit, so references into it can be kept.
    static CommonHeader instance;
    return instance;
}

// Adds const to the shared object, so callers can read the constants but not reach the non-const
// access that Shaking uses.
const CommonHeader& CommonHeader::Instance()
{
    return writable();
}

// Returns the array itself, not a copy, indexed by upgrade step. The three grades hold equal
// numbers at present, yet callers should still pass the real grade, since each has its own array.
const CommonHeader::Int32Array& CommonHeader::HeroGemUpgradePrice(HeroGrade heroGrade) const
{
    switch (heroGrade) {
    case HeroGrade::GradeC:
        return HeroGemUpgradePriceC;
    case HeroGrade::GradeB:
        return HeroGemUpgradePriceB;
    case HeroGrade::GradeA:
        return HeroGemUpgradePriceA;
    default:
        throw std::invalid_argument(
            "No gem upgrade prices for hero grade " + std::to_string(static_cast<std::int32_t>(heroGrade)));
    }
}

// Runs parallel to HeroGemUpgradePrice: the same index in both arrays belongs to one upgrade, so
// index 0 pairs a price of 10 with a bonus of 15.
const CommonHeader::Int32Array& CommonHeader::HeroGemUpgradeBonus(HeroGrade heroGrade) const
{
    switch (heroGrade) {
    case HeroGrade::GradeC:
        return HeroGemUpgradeBonusC;
    case HeroGrade::GradeB:
        return HeroGemUpgradeBonusB;
    case HeroGrade::GradeA:
        return HeroGemUpgradeBonusA;
    default:
        throw std::invalid_argument(
            "No gem upgrade bonuses for hero grade " + std::to_string(static_cast<std::int32_t>(heroGrade)));
    }
}

// Reads the level from CommonStatus on each call and caches nothing, so a raised level takes
// effect at once.
std::int32_t CommonHeader::TowerKeyInventory() const
{
    return TowerKeyInventoryLevel.GetEffect(CommonStatus::Instance().MaxTowerKeyLevel.Value());
}

bool CommonHeader::CanUpgradeTowerKeyInventory() const
{
    return TowerKeyInventoryLevel.HasMoreLevel(CommonStatus::Instance().MaxTowerKeyLevel.Value());
}

// Uses the same level as CanUpgradeTowerKeyInventory, so the check and the price speak of the same
// step; ask the check first, because the table ends after 13 entries.
std::int32_t CommonHeader::TowerKeyInventoryPrice() const
{
    return TowerKeyInventoryLevel.GetPrice(CommonStatus::Instance().MaxTowerKeyLevel.Value());
}

std::int32_t CommonHeader::WorldRaidTicketInventory() const
{
    // The same name stands for two things: the tuner in this class, and the current level in
    // CommonStatus that is passed to it.
    return WorldRaidTicketInventoryLevel.GetEffect(CommonStatus::Instance().WorldRaidTicketInventoryLevel.Value());
}

bool CommonHeader::CanUpgradeWorldRaidTicketInventory() const
{
    return WorldRaidTicketInventoryLevel.HasMoreLevel(CommonStatus::Instance().WorldRaidTicketInventoryLevel.Value());
}

// The price table has five entries, so CanUpgradeWorldRaidTicketInventory belongs before this call
// as well.
std::int32_t CommonHeader::WorldRaidTicketInventoryPrice() const
{
    return WorldRaidTicketInventoryLevel.GetPrice(CommonStatus::Instance().WorldRaidTicketInventoryLevel.Value());
}

const SecValueIntLevelTuner& CommonHeader::GetDungeonDecoTuner(DungeonDecoStatus::Items item) const
{
    using Items = DungeonDecoStatus::Items;
    switch (item) {
    case Items::DupGate:
        return DungeonDecoCopy;
    case Items::BarrierGate:
        return DungeonDecoCoating;
    // The three turrets share one tuner, so equal levels have equal prices and effects; a change
    // to that table affects them all.
    case Items::Turret1:
    case Items::Turret2:
    case Items::Turret3:
        return DungeonDecoTurret;
    case Items::GoldBonus:
        return DungeonDecoGold;
    case Items::Stun:
        return DungeonDecoStun;
    case Items::Rescue:
        return DungeonDecoRescue;
    case Items::DevilShrine:
        return DungeonDecoDevilShrine;
    case Items::GrateRescue:
        return DungeonDecoGreateRescue;
    default:
        // Reached by an item with no case above, so an item added to the enum needs a case here
        // before its table can be looked up.
        throw std::invalid_argument(
            "No level table for dungeon item " + std::to_string(static_cast<std::int32_t>(item)));
    }
}

// Maps each costume to its own tuner. Default and Attack return different objects with equal
// contents, both built from the same two lists and the initial effect 20.
const SecValueIntLevelTuner& CommonHeader::GetCaptainCosTuner(CaptainCostume costume) const
{
    switch (costume) {
    case CaptainCostume::Default:
        return CaptainCosDefault;
    case CaptainCostume::Red:
        return CaptainCosRed;
    case CaptainCostume::Attack:
        return CaptainCosAttack;
    case CaptainCostume::Pheonix:
        return CaptainCosPheonix;
    case CaptainCostume::Fasten:
        return CaptainCosFasten;
    case CaptainCostume::GOMGOMGOM:
        return CaptainCosGOMGOMGOM;
    case CaptainCostume::Poor:
        return CaptainCosPoor;
    case CaptainCostume::Miner:
        return CaptainCosMiner;
    case CaptainCostume::Bakery:
        return CaptainCosBakery;
    case CaptainCostume::Raincoat:
        return CaptainCosRainCoat;
    default:
        // Also reached by the NUMBER_OF_COSTUME marker, 10, which counts the costumes and is not
        // one itself.
        throw std::invalid_argument(
            "No level table for captain costume " + std::to_string(static_cast<std::int32_t>(costume)));
    }
}

void CommonHeader::Shaking()
{
    // Works on the shared instance through writable, because Instance gives only const access.
    CommonHeader& header = writable();
    // The list is kept by hand: a float holder missing from it is not visited, so a new one that
    // needs the call must be added here.
    for (SecValueFloat* holder :
        {&header.NoviceSpeedMin, &header.NoviceSpeedMax, &header.WanderingNovieGenTime, &header.MercifulPayment,
            &header.HeroStrongRate, &header.HeroAngryRate, &header.HeroWeakRate, &header.HeroTimidRate,
            &header.HeroWeakMindRate, &header.HeroMercifulRate, &header.ContructionTimeTouchBonus,
            &header.HeroTouchBonus_Speed, &header.HeroTouchBonus_Gold, &header.HeroTouchBonus_Damage,
            &header.HeroTouchBonus_Shield, &header.HeroTouchBonus_Heal, &header.DecorationItemResellingPriceRate}) {
        holder->Shaking();
    }
    // An integer holder, whose type does not fit the list of float holder pointers, so it gets its
    // own call.
    header.SuperHeroRevivalTimeIncreaseStep.Shaking();
}

} // namespace Model
