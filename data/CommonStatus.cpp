/*
 * Gives the player's primary record its starting values, reads and writes it, and keeps its small
 * encodings in one place. Initialize zeroes the holders and then hands over to Reset, which sets
 * the new-game values and hooks the gem counter. Save and Load both walk the Fields table, so one
 * list fixes the stream layout, and they share m_uuidLock with the id accessors. Ticket counts and
 * tutorial steps carry an offset and some flags are packed as bits, so they are reached through
 * the accessors.
 */
#include "data/CommonStatus.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "data/CommonHeader.h"
#include "data/link/ITutorialRecordsLink.h"
#include "framework/model/Util.h"
#include "platform/prefs/Preferences.h"

namespace Model {
namespace {

// Initialize and Reset both start here, so TutorialRecordsLink has to be set before either runs.
int newGameTutorialState()
{
    return TutorialRecordsLink->NewGameTutorialState();
}

using R = CommonStatus;
using Table = QMModel::Status::FieldTable<CommonStatus>;

constexpr const char* OptimizeKey = "Optimize";
constexpr const char* OldUuidKey = "uuid";
// Bits 0 to 30 are set and bit 31 is clear, so tutorial 31 never starts out as pending.
constexpr std::int32_t AllAdditionalTutorialsPending = 0x7FFFFFFF;

// Shift counts taken mod 32, as the saved bit sets have always used them.
std::int32_t bitOf(int bit)
{
    // Shifting an unsigned one keeps bit 31 well defined; it comes back as a negative mask that
    // still works with & and |.
    return static_cast<std::int32_t>(std::uint32_t{1} << (static_cast<std::uint32_t>(bit) & 31u));
}

int ssClassBit(int type)
{
    // Relies on the wrap in bitOf: type 23 gives 32, which becomes bit 0, and type 30 gives 39,
    // which becomes bit 7.
    return type + 9;
}

} // namespace

// The first number is the local version that introduced a field, and a second one is the last
// version that had it. Order is the save layout and doesn't follow the versions (a 10 stands
// before the 9s), so moving an entry would misread existing saves. LocalVersion is absent because
// RecordHeader handles it.
const Table CommonStatus::Fields{
    {&R::Gold},
    {&R::Fame},
    {&R::MagicStone},
    {&R::MagicDust},
    {&R::NormalGembleTicket},
    {&R::GoldGembleTicket},
    {&R::DiamondGembleTicket},
    {&R::NormalGotchaTryCount},
    {&R::TotalHeroNumbers},
    {&R::Level},
    {&R::TotalPlayTimeInSecond},
    {&R::PlayBGM},
    {&R::PlayEffect},
    {&R::PushNotification},
    {&R::ReviewInduce},
    {&R::TutorialStateValue},
    {&R::BeginnersMissionStateValue},
    {&R::TotalGoldTouchCount},
    {&R::TotalGotchaCount},
    {&R::BossRewardTouchGold, 1},
    {&R::BossClearCount, 1},
    {&R::BeginnersMissionFloorStart, 1},
    {&R::Rune, 2},
    {&R::AdditionalTutorialStateValue, 2},
    {&R::LastTimeStamp, 3},
    {&R::TicksPerSecond, 3},
    {&R::OfflineSpendTime, 3},
    {&R::ClearBonusRecieved, 3},
    {&R::SoulStone, 4},
    {&R::m_isPurchasedUser, 4},
    {&R::MaxTowerKeyLevel, 4},
    {&R::UUID, 5},
    {&R::RankingPosted, 6},
    {&R::WorldRaidTicket, 7},
    {&R::Coin, 7},
    {&R::WorldRaidNickNameChangeTime, 7},
    {&R::WorldRaidTicketInventoryLevel, 7},
    {&R::m_droppedRaidTicketTime, 8, 9},
    {&R::WorldRaidTicketGetTime, 10},
    {&R::CMagicStone, 9},
    {&R::SSClassLockStates, 9},
    {&R::EventPackageStatus, 9},
    {&R::HardFloor, 12},
    {&R::HellFloor, 12},
    {&R::m_currentDungeonMode, 12},
    {&R::DailyMissionTotalRewardTaken, 13},
    {&R::DailyMissionStamp, 13},
    Table::Interleaved({&R::DailyMissionProgress, &R::DailyMissionStatus, &R::DailyMissionEasyRewardType,
                           &R::DailyMissionHardRewardType},
        DailyMissionCount, 13),
    {&R::DailyMissionStampSecond, 14},
};

void CommonStatus::Initialize()
{
    for (QMModel::SecValueInt32* holder : {&Level, &PlayBGM, &PlayEffect, &PushNotification, &NormalGotchaTryCount,
             &ReviewInduce, &TotalGotchaCount, &LocalVersion, &BossRewardTouchGold, &BeginnersMissionFloorStart,
             &BossClearCount, &OfflineSpendTime, &ClearBonusRecieved, &m_isPurchasedUser, &MaxTowerKeyLevel,
             &RankingPosted, &WorldRaidTicketInventoryLevel, &SSClassLockStates, &m_currentDungeonMode, &HardFloor,
             &HellFloor, &DailyMissionStamp, &DailyMissionTotalRewardTaken}) {
        holder->SetValue(0);
    }
    for (QMModel::SecValueInt64* holder :
        {&TotalHeroNumbers, &MonsterRemainHP, &TotalGoldTouchCount, &Rune, &LastTimeStamp, &Coin,
            &WorldRaidNickNameChangeTime, &CMagicStone, &EventPackageStatus, &DailyMissionStampSecond}) {
        holder->SetValue(0);
    }
    TotalPlayTimeInSecond.SetValue(0);
    WorldRaidTicketGetTime.SetValue(0);
    BattleTimeWithThisMonster.SetValue(0);
    SetTutorialState(newGameTutorialState());
    SetBeginnersMissionState(0);
    AdditionalTutorialStateValue.SetValue(AllAdditionalTutorialsPending);
    // Ticks are 100 ns long, so ten million of them make one second.
    TicksPerSecond.SetValue(10'000'000);
    WorldRaidTicket.SetValue(20);

    // Older builds kept the id in the preferences; it moves into the save.
    UUID = QMModel::Util::UnknownPlayerId;
    Platform::Preferences& preferences = Platform::Preferences::Instance();
    // Without the old key the id stays UnknownPlayerId; deleting the key after the copy makes the
    // move happen once.
    if (preferences.HasKey(OldUuidKey)) {
        UUID = preferences.GetString(OldUuidKey);
        preferences.DeleteKey(OldUuidKey);
    }

    for (auto* missions :
        {&DailyMissionProgress, &DailyMissionStatus, &DailyMissionEasyRewardType, &DailyMissionHardRewardType}) {
        for (QMModel::SecValueInt32& holder : *missions) {
            holder.SetValue(0);
        }
    }
    // Has to come after the zeroing above, since it turns the sound and notification switches on
    // and grants the starting gold.
    Reset();
}

// Restarts progress but leaves what belongs to the player or device, such as the id, the purchase
// flag, coins and raid tickets, which only Initialize sets to defaults.
void CommonStatus::Reset()
{
    Gold.SetValue(1000);
    for (QMModel::SecValueInt64* holder : {&Fame, &MagicStone, &MagicDust, &SoulStone, &TotalHeroNumbers,
             &MonsterRemainHP, &TotalGoldTouchCount, &Rune, &CMagicStone, &EventPackageStatus}) {
        holder->SetValue(0);
    }
    for (int type = 0; type < 3; ++type) {
        // Goes through the setter because a stored plain 0 would read back as minus the offset.
        SetGembleTicket(type, 0);
    }
    for (QMModel::SecValueInt32* holder : {&NormalGotchaTryCount, &ReviewInduce, &Level, &BeginnersMissionFloorStart,
             &TotalGotchaCount, &BossClearCount, &ClearBonusRecieved, &MaxTowerKeyLevel, &SSClassLockStates, &HardFloor,
             &HellFloor, &m_currentDungeonMode, &DailyMissionTotalRewardTaken, &DailyMissionStamp}) {
        holder->SetValue(0);
    }
    for (auto* values :
        {&DailyMissionProgress, &DailyMissionStatus, &DailyMissionEasyRewardType, &DailyMissionHardRewardType}) {
        for (QMModel::SecValueInt32& value : *values) {
            value.SetValue(0);
        }
    }
    DailyMissionStampSecond.SetValue(0);
    TotalPlayTimeInSecond.SetValue(0);
    BattleTimeWithThisMonster.SetValue(0);
    PlayBGM.SetValue(1);
    PlayEffect.SetValue(1);
    PushNotification.SetValue(1);
    SetTutorialState(newGameTutorialState());
    SetBeginnersMissionState(0);
    AdditionalTutorialStateValue.SetValue(AllAdditionalTutorialsPending);
    // Spending 30 gems adds 30 to CMagicStone. The lambda keeps a raw this, which holds because
    // MagicStone is a member of the same record and the mutex makes the record impossible to copy
    // or move.
    MagicStone.SetSubCallback([this](QMModel::SecValueInt64&, std::int64_t spent) { CMagicStone.Add(spent); });
}

void CommonStatus::Save(QMModel::MemoryStream& stream)
{
    RecordHeader.Save(stream, LocalVersion, CurrentLocalVersion);
    // UUID is among the fields written, and SetUUID may replace the string on another thread
    // meanwhile.
    const std::lock_guard lock(m_uuidLock);
    Fields.Save(stream, *this, CurrentLocalVersion);
}

std::string CommonStatus::GetUUID() const
{
    // The returned copy is made while the lock is held; a reference would outlive it.
    const std::lock_guard lock(m_uuidLock);
    return UUID;
}

void CommonStatus::SetUUID(std::string uuid)
{
    const std::lock_guard lock(m_uuidLock);
    UUID = std::move(uuid);
}

bool CommonStatus::Load(QMModel::MemoryStream& stream, std::int32_t globalVersion)
{
    // The header comes first because its version decides which table entries are present in the
    // stream.
    const std::int32_t version = RecordHeader.Load(stream, globalVersion, LocalVersion);
    {
        const std::lock_guard lock(m_uuidLock);
        Fields.Load(stream, *this, version);
    }
    // Version 10 does store this time, but its value is dropped too; earlier versions have no
    // usable one.
    if (version <= 10) {
        WorldRaidTicketGetTime.SetValue(0);
    }
    // The time is compared with total play time, so a stamp of 500 against 200 seconds played lies
    // in the future and starts again from 0.
    if (WorldRaidTicketGetTime.Value() > TotalPlayTimeInSecond.Value()) {
        WorldRaidTicketGetTime.SetValue(0);
    }
    return true;
}

QMModel::SecValueInt32* CommonStatus::DungeonFloor(int mode)
{
    CommonStatus& status = Instance();
    switch (mode) {
    case 0:
        return &status.Level;
    case 1:
        return &status.HardFloor;
    case 2:
        return &status.HellFloor;
    default:
        return nullptr;
    }
}

// The mode is stored unchecked, so a value outside 0 to 2 makes this null.
QMModel::SecValueInt32* CommonStatus::CurrentDungeonFloor()
{
    return DungeonFloor(Instance().CurrentDungeonMode());
}

QMModel::SecValueInt32& CommonStatus::gembleTicket(int type)
{
    // Casting const away is valid since this overload runs only on a non-const record.
    return const_cast<QMModel::SecValueInt32&>(std::as_const(*this).gembleTicket(type));
}

const QMModel::SecValueInt32& CommonStatus::gembleTicket(int type) const
{
    switch (type) {
    case 0:
        return NormalGembleTicket;
    case 1:
        return GoldGembleTicket;
    case 2:
        return DiamondGembleTicket;
    default:
        throw std::invalid_argument("Unknown gamble ticket kind " + std::to_string(type));
    }
}

int CommonStatus::GembleTickets(int type) const
{
    // Three tickets are stored as 0x1C7A3E5C, the offset plus 3, and come back as 3.
    return WithoutOffset(gembleTicket(type).Value(), StoredValueOffset);
}

void CommonStatus::AddGembleTicket(int type, int quantity)
{
    // Adding needs no decoding: offset + 2 plus 3 is offset + 5. Nothing here stops a negative
    // quantity from taking the count below zero.
    gembleTicket(type).Add(quantity);
}

void CommonStatus::SetGembleTicket(int type, int quantity)
{
    gembleTicket(type).SetValue(WithOffset(quantity, StoredValueOffset));
}

bool CommonStatus::IsNeedAdditionalTutorial(int state) const
{
    return (AdditionalTutorialStateValue.Value() & bitOf(state)) != 0;
}

void CommonStatus::ClearNeedAdditionalTutorial(int state)
{
    // State 3 has mask 8, so 0x7FFFFFFF becomes 0x7FFFFFF7 and the other tutorials stay pending.
    // Clearing twice changes nothing.
    AdditionalTutorialStateValue.SetValue(AdditionalTutorialStateValue.Value() & ~bitOf(state));
}

bool CommonStatus::IsDungeonCleared() const
{
    // Looks at the normal floor alone, whichever mode is current.
    return Level.Value() >= CommonHeader::Instance().NormalDungeonClearFloor.Value();
}

bool CommonStatus::OptimizeMode()
{
    // A missing key reads as 0, so the mode is off until it is switched on.
    return Platform::Preferences::Instance().GetInt(OptimizeKey, 0) == 1;
}

void CommonStatus::SetOptimizeMode(bool on)
{
    Platform::Preferences::Instance().SetInt(OptimizeKey, on ? 1 : 0);
}

// Type 25 maps to bit 2, mask 4, and the other types keep their state. A type outside 23 to 30
// would land on a bit above 7 or, 32 apart, on another type's bit.
void CommonStatus::LockSSClass(int type, bool lockState)
{
    const std::int32_t bit = bitOf(ssClassBit(type));
    const std::int32_t states = SSClassLockStates.Value();
    SSClassLockStates.SetValue(lockState ? (states | bit) : (states & ~bit));
}

bool CommonStatus::SSClassLockState(int type) const
{
    return (SSClassLockStates.Value() & bitOf(ssClassBit(type))) != 0;
}

} // namespace Model
