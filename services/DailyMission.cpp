/*
 * Answers for a single mission by reading the saved records each time, so a DailyMission holds
 * only its kind and difficulty and is cheap to build on the spot. The total mission takes its own
 * branch in most methods, because its progress is the number of other missions whose rewards were
 * taken. TakeReward pays into the records, marks the reward taken, then has DailyMissionModel
 * recount what is ready.
 */
#include "services/DailyMission.h"

#include "data/BuffStatus.h"
#include "data/CommonHeader.h"
#include "data/CommonStatus.h"

namespace Model {

void DailyMissionStatus::bit(int at, bool on)
{
    // Only the addressed bit changes, so easy and hard stay independent in one integer. Bit 16
    // gives a mask of 65536 and bit 0 a mask of 1; both taken is 65537.
    const std::int32_t mask = std::int32_t{1} << at;
    m_value.SetValue(on ? (m_value.Value() | mask) : (m_value.Value() & ~mask));
}

DailyMission::DailyMission(DailyMissionType type, bool isEasy)
    : m_type(type)
    , m_bIsEasy(type != DailyMissionType::TotalMission && isEasy)
{
}

bool DailyMission::IsCleared() const
{
    return isTotal() ? DailyMissionModel::AchievedToday() : Progress() >= Condition();
}

bool DailyMission::RewardTaken() const
{
    if (isTotal()) {
        return CommonStatus::Instance().DailyMissionTotalRewardTaken.Value() == 1;
    }
    const DailyMissionStatus status = DailyMissionModel::RewardStatus(m_type);
    return m_bIsEasy ? status.Easy() : status.Hard();
}

void DailyMission::RewardTaken(bool taken)
{
    if (isTotal()) {
        CommonStatus::Instance().DailyMissionTotalRewardTaken.SetValue(taken ? 1 : 0);
        return;
    }
    DailyMissionStatus status = DailyMissionModel::RewardStatus(m_type);
    // The local status wraps a reference to the saved value, so this write reaches the record.
    m_bIsEasy ? status.Easy(taken) : status.Hard(taken);
}

int DailyMission::Progress() const
{
    return isTotal() ? DailyMissionModel::NumberOfAchievedMission() : DailyMissionModel::Progress(m_type);
}

int DailyMission::Condition() const
{
    if (isTotal()) {
        return DailyMissionModel::TotalCondition;
    }
    return m_bIsEasy ? DailyMissionModel::EasyCondition(m_type) : DailyMissionModel::HardCondition(m_type);
}

DailyMissionRewardType DailyMission::RewardType() const
{
    if (isTotal()) {
        return DailyMissionRewardType::Gem;
    }
    const CommonStatus& status = CommonStatus::Instance();
    const auto& types = m_bIsEasy ? status.DailyMissionEasyRewardType : status.DailyMissionHardRewardType;
    return static_cast<DailyMissionRewardType>(types.at(static_cast<std::size_t>(m_type)).Value());
}

int DailyMission::RewardAmount() const
{
    const CommonHeader& header = CommonHeader::Instance();
    if (isTotal()) {
        return header.DailyMissionTodayClearRewardAmount.Value();
    }
    const int kind = static_cast<int>(RewardType());
    // The kind comes from the save, so it is checked before indexing; at() would throw on a value
    // outside the array.
    if (kind < 0 || kind >= static_cast<int>(DailyMissionRewardType::NumberOfTypes)) {
        return 0;
    }
    const auto& amounts = m_bIsEasy ? header.DailyMissionEasyRewardAmount : header.DailyMissionHardRewardAmount;
    return amounts.at(static_cast<std::size_t>(kind)).Value();
}

bool DailyMission::TakeReward()
{
    if (!IsCleared() || RewardTaken()) {
        return false;
    }
    CommonStatus& status = CommonStatus::Instance();
    const int amount = RewardAmount();
    switch (RewardType()) {
    case DailyMissionRewardType::Gem:
        status.MagicStone.Add(amount);
        break;
    case DailyMissionRewardType::TouchGold:
        BuffStatus::Instance().ApplyBuff(BuffStatus::Type::TOUCH_GOLD_2X, amount);
        break;
    case DailyMissionRewardType::Soul:
        status.SoulStone.Add(amount);
        break;
    case DailyMissionRewardType::AutoTouch:
        BuffStatus::Instance().ApplyBuff(BuffStatus::Type::AUTO_TOUCH, amount);
        break;
    default:
        // A damaged save's reward kind pays nothing.
        return false;
    }
    // Marking must come before the recount, which counts cleared missions not yet taken. This mark
    // may also be the one that completes the total mission.
    RewardTaken(true);
    DailyMissionModel::CheckNumberOfCanTakeReward();
    return true;
}

} // namespace Model
