#pragma once

#include <string>

#include "framework/model/ModelBase.h"
#include "services/beginners/BeginnersMissionDesc.h"

namespace View {

// The beginners' chain of fifty steps, held in code: each step's progress read from the saved counters, its
// texts, its reward, and the gold per touch that the touch-gold steps taken so far add. The step reached is the
// common record's BeginnersMissionState. Main thread only.
class BeginnersMissionModel final : public QMModel::ModelBase<BeginnersMissionModel> {
public:
    static constexpr int NumberOfSteps = static_cast<int>(BeginnersMissions::Finished);

    BeginnersMissionModel() = default;

    // The chain has no table and a new game starts at step 0 with the common record.
    void loadDataFile() override { }
    void InitAsFirstPlay() override { }

    // The saved step, 0 to 50 (Finished).
    static int CurrentStep();
    // Steps of the same kind count the same thing: the step modulo 10, but the class upgrades and store builds
    // (x1, x2) are each a kind of their own, as are the steps past the chain.
    static int SameTypeWith(int step);
    // std::out_of_range outside 0 .. 49.
    static const BeginnersMissionDesc& getDesc(int step);

    int Progress(int step) const;
    int Condition(int step) const { return getDesc(step).Condition; }
    bool isAchieved(int step) const { return Progress(step) >= Condition(step); }
    std::string MissionDesc(int step) const;
    std::string RewardString(int step) const;
    // Pays a step's reward; a reward kind outside the kinds pays nothing.
    void ApplyReward(int step);

    // Sums the touch-gold rewards of the steps before the current one.
    void CalcTouchGoldBonus();
    float TouchGoldBonus() const { return m_currentTouchGold; }

private:
    float m_currentTouchGold = 0;
};

} // namespace View
