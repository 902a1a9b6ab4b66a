#pragma once

#include "framework/model/SecValueInt32.h"
#include "services/DailyMissionModel.h"

namespace Model {

// The saved taken bits of one kind's missions: bit 16 the easy reward's, bit 0 the hard one's.
class DailyMissionStatus {
public:
    explicit DailyMissionStatus(QMModel::SecValueInt32& value)
        : m_value(value)
    {
    }

    bool Easy() const { return bit(EasyBit); }
    void Easy(bool taken) { bit(EasyBit, taken); }
    bool Hard() const { return bit(HardBit); }
    void Hard(bool taken) { bit(HardBit, taken); }

private:
    static constexpr int EasyBit = 16;
    static constexpr int HardBit = 0;

    bool bit(int at) const { return (m_value.Value() >> at & 1) != 0; }
    void bit(int at, bool on);

    QMModel::SecValueInt32& m_value;
};

// One of the day's missions (a kind, easy or hard) or the total mission, over the saved records.
class DailyMission {
public:
    DailyMission(DailyMissionType type, bool isEasy);

    DailyMissionType Type() const { return m_type; }
    bool IsEasy() const { return m_bIsEasy; }
    bool IsCleared() const;
    bool RewardTaken() const;
    void RewardTaken(bool taken);
    int Progress() const;
    int Condition() const;
    DailyMissionRewardType RewardType() const;
    int RewardAmount() const;
    // Pays a cleared, untaken mission's reward and marks it taken; false when nothing was paid.
    bool TakeReward();

private:
    bool isTotal() const { return m_type == DailyMissionType::TotalMission; }

    DailyMissionType m_type;
    bool m_bIsEasy;
};

} // namespace Model
