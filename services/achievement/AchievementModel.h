#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/AchievementDataFile.h"
#include "framework/model/ModelBase.h"

namespace Model {

// The achievements: the table's rows grouped into kinds (a kind's rows are its levels in order), each kind's
// career counter against the goal of the level it stands at, and the rewards. The levels reached are the
// achievement record's; the game is saved later as usual. Main thread only.
class AchievementModel final : public QMModel::ModelBase<AchievementModel> {
public:
    // The first kind without a counter.
    static constexpr int NumberOfCountedKinds = 9;

    explicit AchievementModel(QMModel::DataFile::ResourceLoader loader = QMModel::DataFile::PackagedResources());

    // Groups the table's rows and gives every kind a saved level.
    void loadDataFile() override;
    void InitAsFirstPlay() override { }

    int Types() const { return static_cast<int>(m_achievements.size()); }
    int MaxLevel(int kind) const { return static_cast<int>(kind_(kind).size()); }
    int getLevel(int kind) const;
    // The kind's career counter; std::out_of_range for a kind without one.
    std::int64_t getTargetValue(int kind) const;
    // The current level's goal is met; false once every level is taken.
    bool checkAchievement(int kind) const;
    // Takes the level when its goal is met; whether it did.
    bool tryGetReward(int kind);
    // Pays the level, raises it, and reports a level the game services know to a signed-in player.
    void getReward(int kind);
    // 0 gold, 1 gems, -1 once every level is taken.
    int getRewardType(int kind) const;
    // The counter and the goal.
    std::pair<std::int64_t, std::int64_t> getCondition(int kind) const;
    // How full the kind's bar is, 0 to 1; a goal of 0 or less is met at once.
    double Ratio(int kind) const;
    bool AllTaken(int kind) const { return getLevel(kind) >= MaxLevel(kind); }
    // Some kind's reward waits to be taken.
    bool AnyReady() const;

    std::string AchievementTitleString(int kind) const { return current(kind).Name(); }
    std::string AchievementDescString(int kind) const { return current(kind).Desc(); }
    std::string AchievementConditionDescString(int kind) const { return current(kind).ConditionDesc(); }
    std::string RewardString(int kind) const;
    // The kind's picture in the list.
    static std::string ImageName(int kind);

private:
    using Level = std::shared_ptr<const Achievement>;

    const std::vector<Level>& kind_(int kind) const;
    // The row at the saved level, or the last row once every level is taken.
    const Achievement& current(int kind) const;
    // Appends levels of 0 for kinds the record lacks.
    void padLevels();

    AchievementDataFile m_achievementData;
    std::vector<std::vector<Level>> m_achievements;
};

} // namespace Model
