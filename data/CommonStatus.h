#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>

#include "data/StoredOffset.h"
#include "framework/model/SecValueDouble.h"
#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt64.h"
#include "framework/model/StatusHolder.h"

namespace Model {

// The primary record: wallet, dungeon floors, counters, switches, tutorial and mission steps and the player's
// id. It is the only record of block 1 and carries no tag.
class CommonStatus final : public QMModel::StatusHolder<CommonStatus> {
public:
    static constexpr std::int32_t CurrentLocalVersion = 14;
    // Added to the gamble-ticket counts and the tutorial and beginners' steps before they are stored, so that
    // the plain numbers never stand in memory or in the save. Saves depend on it: never change it.
    static constexpr std::int32_t StoredValueOffset = 0x1C7A3E59;
    static constexpr int DailyMissionCount = 6;
    // Untagged: the record stands alone in its block.
    static constexpr Header RecordHeader{};

    void Initialize() override;
    bool Load(QMModel::MemoryStream& stream, std::int32_t globalVersion) override;
    void Save(QMModel::MemoryStream& stream) override;
    void Reset() override;

    // The floor holder of a dungeon mode (0 normal, 1 hard, 2 hell); none for any other mode.
    static QMModel::SecValueInt32* DungeonFloor(int mode);
    static QMModel::SecValueInt32* CurrentDungeonFloor();
    int CurrentDungeonMode() const { return m_currentDungeonMode.Value(); }
    void SetCurrentDungeonMode(int mode) { m_currentDungeonMode.SetValue(mode); }

    // Chest kinds 0 normal, 1 gold, 2 diamond; any other kind throws std::invalid_argument.
    int GembleTickets(int type) const;
    void AddGembleTicket(int type, int quantity);
    void SetGembleTicket(int type, int quantity);

    // The tutorial's last state.
    static constexpr int TutorialFinishedState = 21;
    int TutorialState() const { return WithoutOffset(TutorialStateValue.Value(), StoredValueOffset); }
    void SetTutorialState(int state) { TutorialStateValue.SetValue(WithOffset(state, StoredValueOffset)); }
    int BeginnersMissionState() const { return WithoutOffset(BeginnersMissionStateValue.Value(), StoredValueOffset); }
    void SetBeginnersMissionState(int state)
    {
        BeginnersMissionStateValue.SetValue(WithOffset(state, StoredValueOffset));
    }

    bool IsNeedAdditionalTutorial(int state) const;
    void ClearNeedAdditionalTutorial(int state);
    bool IsDungeonCleared() const;

    bool IsPurchasedUser() const { return m_isPurchasedUser.Value() == 1; }
    void SetIsPurchasedUser(bool purchased) { m_isPurchasedUser.SetValue(purchased ? 1 : 0); }

    // A device setting kept in the stored preferences, not in the save.
    static bool OptimizeMode();
    static void SetOptimizeMode(bool on);

    // SS-class types 23 .. 30 own bits 0 .. 7.
    void LockSSClass(int type, bool lockState);
    bool SSClassLockState(int type) const;

    QMModel::SecValueInt32 LocalVersion;
    QMModel::SecValueInt64 Gold;
    QMModel::SecValueInt64 Fame;
    // Gems; every Sub also counts the gems spent into CMagicStone.
    QMModel::SecValueInt64 MagicStone;
    QMModel::SecValueInt64 MagicDust;
    QMModel::SecValueInt32 NormalGotchaTryCount;
    QMModel::SecValueInt64 TotalHeroNumbers;
    QMModel::SecValueInt32 Level;
    QMModel::SecValueDouble TotalPlayTimeInSecond;
    QMModel::SecValueInt32 PlayBGM;
    QMModel::SecValueInt32 PlayEffect;
    QMModel::SecValueInt32 PushNotification;
    QMModel::SecValueInt32 ReviewInduce;
    QMModel::SecValueInt64 TotalGoldTouchCount;
    QMModel::SecValueInt32 TotalGotchaCount;
    QMModel::SecValueInt32 BossRewardTouchGold;
    QMModel::SecValueInt32 BossClearCount;
    QMModel::SecValueInt32 BeginnersMissionFloorStart;
    QMModel::SecValueInt64 Rune;
    // Bit n set: extra tutorial n is still to be shown.
    QMModel::SecValueInt32 AdditionalTutorialStateValue;
    // Network time of the last play-time stamp, in 100-ns ticks.
    QMModel::SecValueInt64 LastTimeStamp;
    QMModel::SecValueInt64 TicksPerSecond;
    QMModel::SecValueInt32 OfflineSpendTime;
    QMModel::SecValueInt32 ClearBonusRecieved;
    QMModel::SecValueInt64 SoulStone;
    QMModel::SecValueInt32 MaxTowerKeyLevel;
    // The player's id. The periodic save reads it on the task thread, so the main thread changes it only
    // through SetUUID.
    std::string UUID;
    QMModel::SecValueInt32 RankingPosted;
    QMModel::SecValueInt64 WorldRaidTicket;
    QMModel::SecValueInt64 Coin;
    QMModel::SecValueInt64 WorldRaidNickNameChangeTime;
    QMModel::SecValueInt32 WorldRaidTicketInventoryLevel;
    QMModel::SecValueDouble WorldRaidTicketGetTime;
    // Gems spent in total.
    QMModel::SecValueInt64 CMagicStone;
    QMModel::SecValueInt32 SSClassLockStates;
    QMModel::SecValueInt64 EventPackageStatus;
    QMModel::SecValueInt32 HardFloor;
    QMModel::SecValueInt32 HellFloor;
    QMModel::SecValueInt32 DailyMissionTotalRewardTaken;
    QMModel::SecValueInt32 DailyMissionStamp;
    std::array<QMModel::SecValueInt32, DailyMissionCount> DailyMissionProgress;
    std::array<QMModel::SecValueInt32, DailyMissionCount> DailyMissionStatus;
    std::array<QMModel::SecValueInt32, DailyMissionCount> DailyMissionEasyRewardType;
    std::array<QMModel::SecValueInt32, DailyMissionCount> DailyMissionHardRewardType;
    QMModel::SecValueInt64 DailyMissionStampSecond;

    // Not saved.
    QMModel::SecValueInt64 MonsterRemainHP;
    QMModel::SecValueFloat BattleTimeWithThisMonster;

public:
    std::string GetUUID() const;
    void SetUUID(std::string uuid);

private:
    mutable std::mutex m_uuidLock;
    QMModel::SecValueInt32& gembleTicket(int type);
    const QMModel::SecValueInt32& gembleTicket(int type) const;

    // Stored as count or step plus StoredValueOffset.
    QMModel::SecValueInt32 NormalGembleTicket;
    QMModel::SecValueInt32 GoldGembleTicket;
    QMModel::SecValueInt32 DiamondGembleTicket;
    QMModel::SecValueInt32 TutorialStateValue;
    QMModel::SecValueInt32 BeginnersMissionStateValue;

    QMModel::SecValueInt32 m_isPurchasedUser;
    QMModel::SecValueInt32 m_currentDungeonMode;
    // Local versions 8 and 9 kept the raid-ticket time as a float, which later builds ignore.
    QMModel::SecValueFloat m_droppedRaidTicketTime;

    // Every saved field after LocalVersion, in save order.
    static const FieldTable<CommonStatus> Fields;
};

} // namespace Model
