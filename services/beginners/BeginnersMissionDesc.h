#pragma once

#include <cstdint>

namespace View {

// The chain's steps in order; a step's name keeps its first draft's number where the goal changed since.
enum class BeginnersMissions : std::int32_t {
    MonsterTouch = 0,
    UpgradeMagician,
    ThiefStore,
    RoadUpgrade,
    Gotcha,
    Achievement,
    PieceUpgrade,
    CaptainUpgrade,
    Clear3Floors,
    BattleTower1FClear,
    MonsterTouch500,
    UpgradeThief,
    ArcherStore,
    RoadUpgrade20,
    Gotcha20,
    Achievement10,
    PieceUpgrade6,
    CaptainUpgrade50,
    Clear10Floors,
    BattleTower5FClear,
    MonsterTouch1000,
    UpgradeArcher,
    LancerStore,
    RoadUpgrade30,
    Gotcha40,
    Achievement20,
    PieceUpgrade10,
    CaptainUpgrade100,
    Clear20Floors,
    BattleTower10FClear,
    MonsterTouch3000,
    UpgradeLancer,
    WitchStore,
    RoadUpgrade50,
    Gotcha80,
    Achievement40,
    PieceUpgrade20,
    CaptainUpgrade300,
    Clear50Floors,
    BattleTower20FClear,
    MonsterTouch10000,
    UpgradeWitch,
    SummonerStore,
    RoadUpgrade80,
    Gotcha150,
    Achievement80,
    PieceUpgrade40,
    CaptainUpgrade500,
    Clear80Floors,
    BattleTower30FClear,
    Finished,
};

enum class BeginnersMissionRewardType : std::int32_t {
    Gold = 0,
    // Gems.
    MagicStone = 1,
    Fame = 2,
    // Gold per battle-field touch, for good.
    TouchGold = 3,
    GoldGembleTicket = 4,
    // Pieces of the step's class.
    Custom = 5,
};

// One step of the chain.
struct BeginnersMissionDesc {
    BeginnersMissions Mission;
    BeginnersMissionRewardType RewardType;
    std::int32_t RewardQuantity;
    // The goal.
    std::int32_t Condition;
};

} // namespace View
