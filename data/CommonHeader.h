#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "data/CaptainCostume.h"
#include "data/DungeonDecoStatus.h"
#include "data/HeroGrade.h"
#include "framework/model/SecValueDice.h"
#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt32Range.h"
#include "framework/model/SecValueInt64.h"
#include "framework/model/SecValueIntLevelTuner.h"
#include "framework/model/SecValueStepper.h"

namespace Model {

// The built-in balance constants: prices, rates, timings and level tables that no data table carries.
// Built once on first use and never written; every holder keeps a single masked copy. Dice are percent
// chances on 10000 sides.
class CommonHeader {
public:
    using Int32Array = std::deque<QMModel::SecValueInt32>;
    using FloatArray = std::deque<QMModel::SecValueFloat>;
    using TunerArray = std::deque<QMModel::SecValueIntLevelTuner>;

    static const CommonHeader& Instance();

    // The table of a class grade (GradeC, GradeB, GradeA); any other grade throws std::invalid_argument.
    const Int32Array& HeroGemUpgradePrice(HeroGrade heroGrade) const;
    const Int32Array& HeroGemUpgradeBonus(HeroGrade heroGrade) const;
    // By dungeon item (DupGate .. GrateRescue); the three turrets share one tuner. Any other
    // item, the soul-stone collector included, throws std::invalid_argument.
    const QMModel::SecValueIntLevelTuner& GetDungeonDecoTuner(DungeonDecoStatus::Items item) const;
    // Throws std::invalid_argument outside Default .. Raincoat.
    const QMModel::SecValueIntLevelTuner& GetCaptainCosTuner(CaptainCostume costume) const;

    // The tower-key and raid-ticket inventories at the levels the primary record holds: the size now, whether
    // a bigger one is on sale, and its price (only while one is).
    std::int32_t TowerKeyInventory() const;
    bool CanUpgradeTowerKeyInventory() const;
    std::int32_t TowerKeyInventoryPrice() const;
    std::int32_t WorldRaidTicketInventory() const;
    bool CanUpgradeWorldRaidTicketInventory() const;
    std::int32_t WorldRaidTicketInventoryPrice() const;

    // Re-masks the holders that most tempt a memory editor; ranges and dice have nothing to re-mask.
    static void Shaking();

    CommonHeader(const CommonHeader&) = delete;
    CommonHeader& operator=(const CommonHeader&) = delete;

    // Town and hero generation.
    QMModel::SecValueFloat NoviceSpeedMin;
    QMModel::SecValueFloat NoviceSpeedMax;
    QMModel::SecValueFloat WanderingNovieGenTime;
    static constexpr float HeroGenSpotHeight = 160.0f;
    QMModel::SecValueInt32 GemHeroVisitTiming;
    QMModel::SecValueInt32 GemHeroVisitNumbers;
    QMModel::SecValueFloat MercifulPayment;
    // Percent bands of one character roll, tried in this order.
    QMModel::SecValueFloat HeroStrongRate;
    QMModel::SecValueFloat HeroAngryRate;
    QMModel::SecValueFloat HeroWeakRate;
    QMModel::SecValueFloat HeroTimidRate;
    QMModel::SecValueFloat HeroWeakMindRate;
    QMModel::SecValueFloat HeroMercifulRate;
    QMModel::SecValueFloat ContructionTimeTouchBonus;
    QMModel::SecValueFloat DecorationItemResellingPriceRate;
    QMModel::SecValueInt32 SuperHeroRevivalTimeIncreaseStep;
    // Score of the i-th built land.
    Int32Array BuildScores;

    // Hero touch bonuses: novices to wait before a kind is due again, the dice that hands it out, its effect.
    QMModel::SecValueInt32Range HeroTouchBonus_Speed_Condition;
    QMModel::SecValueInt32Range HeroTouchBonus_Gold_Condition;
    QMModel::SecValueInt32Range HeroTouchBonus_Damage_Condition;
    QMModel::SecValueInt32Range HeroTouchBonus_Shield_Condition;
    QMModel::SecValueInt32Range HeroTouchBonus_Heal_Condition;
    QMModel::SecValueDice HeroTouchBonus_Speed_Dice;
    QMModel::SecValueDice HeroTouchBonus_Gold_Dice;
    QMModel::SecValueDice HeroTouchBonus_Damage_Dice;
    QMModel::SecValueDice HeroTouchBonus_Shield_Dice;
    QMModel::SecValueDice HeroTouchBonus_Heal_Dice;
    // The holders above in the kind order Speed, Gold, Damage, Shield, Heal.
    const std::array<const QMModel::SecValueInt32Range*, 5> HeroTouchBonusCondition;
    const std::array<const QMModel::SecValueDice*, 5> HeroTouchBonusDice;
    QMModel::SecValueFloat HeroTouchBonus_Speed;
    QMModel::SecValueFloat HeroTouchBonus_Gold;
    QMModel::SecValueFloat HeroTouchBonus_Damage;
    QMModel::SecValueFloat HeroTouchBonus_Shield;
    QMModel::SecValueFloat HeroTouchBonus_Heal;

    // Hero-piece chests; a type of 100 is paid in fame, 1000 in gems.
    QMModel::SecValueInt32 NormalChestGemblePrice;
    QMModel::SecValueInt32 NormalChestGembleType;
    QMModel::SecValueInt32 GoldChestGemblePrice;
    QMModel::SecValueInt32 GoldChestGembleType;
    QMModel::SecValueInt32 DiamondChestGemblePrice;
    QMModel::SecValueInt32 DiamondChestGembleType;
    QMModel::SecValueInt32 HeroPieceNormalChestQuantity;
    QMModel::SecValueInt32 HeroPieceGoldChestQuantity;
    QMModel::SecValueInt32 HeroPieceDiamondChestQuantity;
    QMModel::SecValueDice HeroPieceNormalChestRateGradeA;
    QMModel::SecValueDice HeroPieceNormalChestRateGradeB;
    QMModel::SecValueDice HeroPieceGoldChestRateGradeA;
    QMModel::SecValueDice HeroPieceGoldChestRateGradeB;
    QMModel::SecValueDice HeroPieceDiamondChestRateGradeA;

    // Dungeon battle.
    QMModel::SecValueFloat MonsterClearTimeLimit;
    QMModel::SecValueDice Range1HeroUnderAttackRate;
    QMModel::SecValueDice Range2HeroUnderAttackRate;
    // Thousandths of gold per touch by normal floor.
    QMModel::SecValueStepper GoldPerTouch;
    QMModel::SecValueFloat MaximumTouchGoldCountPerSecond;
    QMModel::SecValueInt32 MonsterAttackSpeed;
    QMModel::SecValueFloat MonsterHPDefaultIncreaseRate;
    QMModel::SecValueFloat MonsterDamageDefaultIncreaseRate;
    QMModel::SecValueInt32 MonsterHPIncreaseN;
    QMModel::SecValueInt32 MonsterDamageIncreaseN;
    QMModel::SecValueFloat MonsterHPIncreaseRatePerN;
    QMModel::SecValueFloat MonsterDamageIncreaseRatePerN;
    QMModel::SecValueInt32 BossMonsterTiming;
    QMModel::SecValueFloat BossMonsterHPRate;
    QMModel::SecValueFloat BossMonsterDamageRate;
    const float BossMonsterScale = 1.5f;
    QMModel::SecValueDice BossRewardTier1;
    QMModel::SecValueDice BossRewardTier2;
    QMModel::SecValueDice BossRewardTier3;
    // Gold and fame rewards are seconds of the current income; gems are gems.
    QMModel::SecValueFloat BossMonsterRewardGoldSmall;
    QMModel::SecValueFloat BossMonsterRewardGoldMedium;
    QMModel::SecValueFloat BossMonsterRewardGoldLarge;
    QMModel::SecValueInt32 BossMonsterRewardGemSmall;
    QMModel::SecValueInt32 BossMonsterRewardGemMedium;
    QMModel::SecValueInt32 BossMonsterRewardGemLarge;
    QMModel::SecValueFloat BossMonsterRewardFameSmall;
    QMModel::SecValueFloat BossMonsterRewardFameMedium;
    QMModel::SecValueFloat BossMonsterRewardFameLarge;
    QMModel::SecValueInt32 BossRewardCaptainHPMax;
    QMModel::SecValueInt32 BossRewardCaptainDamageMax;
    QMModel::SecValueInt32 BossRewardCaptainDefenceMax;
    QMModel::SecValueFloat BossSkillProbability;
    QMModel::SecValueInt32 HeroBarrierEffect;
    // Class skill chance in percent, by StoreType 0 .. 30.
    FloatArray HeroSkillRate;
    QMModel::SecValueInt32 NormalDungeonClearFloor;
    QMModel::SecValueInt32 DungeonClearRewardAmount;
    QMModel::SecValueInt32 HardDungeonClearFloor;
    QMModel::SecValueInt32 HellDungeonClearFloor;
    QMModel::SecValueInt32 HardDungeonClearTime;
    QMModel::SecValueInt32 HardDungeonStep;
    QMModel::SecValueInt32 HardDungeonStatIncrease;
    QMModel::SecValueInt32 HardDungeonBalanceStart;
    QMModel::SecValueInt32 HellDungeonClearTime;
    QMModel::SecValueInt32 HellDungeonStep;
    QMModel::SecValueInt32 HellDungeonStatIncrease;
    QMModel::SecValueInt32 HellDungeonBalanceStart;
    QMModel::SecValueFloat ClearRewardPerHeros;
    QMModel::SecValueInt32 SoulStoneRate;
    QMModel::SecValueInt32 SoulStoneTimeLimit;
    QMModel::SecValueInt32 SoulStoneDropLimit;
    QMModel::SecValueInt32 SoulStoneTouchRate;
    QMModel::SecValueInt32 SoulStoneTouchTimeLimit;

    // Store breaking, in idle seconds.
    QMModel::SecValueInt32 StoreBrokenInitialTime;
    QMModel::SecValueInt32 StoreBrokenRepeatTime;

    // Citizens.
    Int32Array CitizenChangeTimings;
    QMModel::SecValueInt32 CitizenChangeStep;
    QMModel::SecValueInt32 CitizenMessageWaiting;
    QMModel::SecValueInt32 CitizenMessageShowing;
    Int32Array CitizenRewardSteps;
    QMModel::SecValueInt32 CitizenReward;
    QMModel::SecValueInt32 CitizenRescueTouchGoldBonus;

    // Dungeon decorations; timings in seconds.
    QMModel::SecValueFloat DungenDecoGoldBonus;
    QMModel::SecValueFloat DungenDecoTurret1Timing;
    QMModel::SecValueFloat DungenDecoTurret2Timing;
    QMModel::SecValueFloat DungenDecoTurret3Timing;
    QMModel::SecValueFloat DungenDecoStunTiming;
    QMModel::SecValueFloat DungenDecoHeroBarrierDuration;
    QMModel::SecValueFloat DungenDecoDevilShrineTiming;
    QMModel::SecValueIntLevelTuner DungeonDecoCopy;
    QMModel::SecValueIntLevelTuner DungeonDecoCoating;
    QMModel::SecValueIntLevelTuner DungeonDecoTurret;
    QMModel::SecValueIntLevelTuner DungeonDecoGold;
    QMModel::SecValueIntLevelTuner DungeonDecoStun;
    QMModel::SecValueIntLevelTuner DungeonDecoRescue;
    QMModel::SecValueIntLevelTuner DungeonDecoDevilShrine;
    QMModel::SecValueIntLevelTuner DungeonDecoGreateRescue;

    // Captain costumes, by CaptainCostume. A price type of -1 marks the costume that is not sold.
    Int32Array SuperHeroCostumeOpenPrices;
    Int32Array SuperHeroCostumePriceTypes;
    const std::array<std::string, 10> SuperHeroCostumeNames;
    QMModel::SecValueIntLevelTuner CaptainCosDefault;
    QMModel::SecValueIntLevelTuner CaptainCosRed;
    QMModel::SecValueIntLevelTuner CaptainCosAttack;
    QMModel::SecValueIntLevelTuner CaptainCosPheonix;
    QMModel::SecValueIntLevelTuner CaptainCosFasten;
    QMModel::SecValueIntLevelTuner CaptainCosGOMGOMGOM;
    QMModel::SecValueIntLevelTuner CaptainCosPoor;
    QMModel::SecValueIntLevelTuner CaptainCosMiner;
    QMModel::SecValueIntLevelTuner CaptainCosBakery;
    QMModel::SecValueIntLevelTuner CaptainCosRainCoat;

    // Exchanges of gems and magic dust: three offers each.
    Int32Array GemToGoldPrices;
    Int32Array GemToFamePrices;
    Int32Array GemToKeyPrices;
    Int32Array GemToRunePrices;
    Int32Array GemToSoulStonePrices;
    Int32Array GemToRaidTicketPrices;
    Int32Array GemToCoinPrices;
    Int32Array GemToKeys;
    Int32Array GemToRaidTickets;
    Int32Array GemToCoins;
    FloatArray GemToGoldRates;
    FloatArray GemToFameRates;
    FloatArray GemToRuneRates;
    FloatArray GemToSoulStoneRates;
    Int32Array DustToGoldPrices;
    Int32Array DustToFamePrices;
    Int32Array DustToKeyPrices;
    Int32Array DustToRunePrices;
    Int32Array DustToRaidTicketPrices;
    Int32Array DustToCoinPrices;
    Int32Array DustToKeys;
    Int32Array DustToRaidTickets;
    Int32Array DustToCoins;
    FloatArray DustToGoldRates;
    FloatArray DustToFameRates;
    FloatArray DustToRuneRates;

    // Tower and raid.
    const float BattleTowerEnemyLevelVariation = 10.0f;
    const float BattleTowerRewardGemProbability = 30.0f;
    QMModel::SecValueDice BattleTowerRewardGem10Rate;
    QMModel::SecValueDice BattleTowerRewardGem6_9Rate;
    QMModel::SecValueDice BattleTowerRewardGem3_5Rate;
    QMModel::SecValueIntLevelTuner TowerKeyInventoryLevel;
    QMModel::SecValueIntLevelTuner WorldRaidTicketInventoryLevel;

    // Relative weights of the rune a rune upgrade raises, [class grade][Rune].
    std::array<FloatArray, 3> RuneUpgradeRate;

    // Enhanced-hero gem upgrades: price[i] is the step from gem level i, bonus[i] the percent at level i + 1.
    Int32Array HeroGemUpgradePriceA;
    Int32Array HeroGemUpgradePriceB;
    Int32Array HeroGemUpgradePriceC;
    Int32Array HeroGemUpgradeBonusA;
    Int32Array HeroGemUpgradeBonusB;
    Int32Array HeroGemUpgradeBonusC;

    // One tuner per equipment grade 0 .. 4.
    TunerArray EquipmentGradeEffects;

    // Unique heroes, by class grade.
    Int32Array UniqueHeroOpenPrices;
    Int32Array UniqueHeroOpenAttConditions;
    Int32Array UniqueHeroOpenHPConditions;
    Int32Array UniqueHeroOpenCraftmanshipConditions;
    TunerArray UniqueHeroBalances;

    // SS-class heroes; per-type arrays by StoreType - 23.
    QMModel::SecValueInt64 SSClassStoreOpenPrice;
    QMModel::SecValueDice SSClassMaterialProbability;
    Int32Array SSClassHeroOpenPrice;
    Int32Array SSClassHeroOpenCondition;
    std::array<Int32Array, 8> SSClassHeroUpgradeCondition;
    TunerArray SSClassHeroATTBalances;
    TunerArray SSClassHeroHPBalances;

    // Piece exchange, daily missions and the review reward.
    QMModel::SecValueInt32 PieceExchangeSameGrade;
    QMModel::SecValueInt32 PieceExchangeHigherGrade;
    QMModel::SecValueInt32 DailyMissionTodayClearRewardAmount;
    Int32Array DailyMissionEasyCondition;
    Int32Array DailyMissionHardCondition;
    Int32Array DailyMissionEasyRewardAmount;
    Int32Array DailyMissionHardRewardAmount;
    QMModel::SecValueInt32 ReviewRewardGold;

private:
    CommonHeader();
    static CommonHeader& writable();
};

} // namespace Model
