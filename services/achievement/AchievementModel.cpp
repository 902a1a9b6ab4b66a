/*
 * Groups the achievement table into kinds and levels, measures each kind's counter against its
 * current goal, and pays the rewards. loadDataFile has to run first, since the kind lookups go by
 * the groups it builds. The model stores just the table: the levels taken live in
 * AchievementStatus and the counters in other status singletons, read afresh at each call. A claim
 * runs from tryGetReward through checkAchievement to getReward, which pays the current row and
 * then raises the saved level.
 */
#include "services/achievement/AchievementModel.h"

#include <algorithm>
#include <stdexcept>

#include "data/AchievementStatus.h"
#include "data/BattleTowerStatus.h"
#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/StatisticsStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/TextManager.h"
#include "framework/link/IGameServicesLink.h"
#include "platform/log/Log.h"

namespace Model {
namespace {

// A level the game services do not know.
constexpr const char* NoPlatformId = "-";
constexpr int GoldReward = 0;
constexpr int GemReward = 1;

AchievementStatus& record()
{
    return AchievementStatus::Instance();
}

} // namespace

AchievementModel::AchievementModel(QMModel::DataFile::ResourceLoader loader)
    : m_achievementData(std::move(loader))
{
}

void AchievementModel::loadDataFile()
{
    m_achievements.clear();
    const std::int32_t rows = m_achievementData.Length();
    for (std::int32_t row = 0; row < rows; ++row) {
        Level level = m_achievementData.getData(row);
        // A new kind starts where Index differs from the row before, so a kind's rows must stand
        // together in the table. Indices 0, 0, 1, 1, 1 give two kinds with 2 and 3 levels. A
        // kind's number is its group's position, not the Index itself, and a group gets its first
        // row at once, so front() has one to read.
        if (m_achievements.empty() || m_achievements.back().front()->Index != level->Index) {
            m_achievements.emplace_back();
        }
        m_achievements.back().push_back(std::move(level));
    }
    // A record with more levels than the table has kinds is logged and left as it is; the grouped
    // table stays loaded.
    if (record().AchievementsLevel.size() > m_achievements.size()) {
        Platform::Log::Error("Something Wrong");
        return;
    }
    padLevels();
}

void AchievementModel::padLevels()
{
    std::deque<QMModel::SecValueInt32>& levels = record().AchievementsLevel;
    while (levels.size() < m_achievements.size()) {
        levels.emplace_back(0);
    }
}

const std::vector<AchievementModel::Level>& AchievementModel::kind_(int kind) const
{
    if (kind < 0 || kind >= Types()) {
        throw std::out_of_range("No achievement of kind " + std::to_string(kind));
    }
    return m_achievements[static_cast<std::size_t>(kind)];
}

int AchievementModel::getLevel(int kind) const
{
    // Called for its range check alone, so an unknown kind throws instead of passing for level 0.
    kind_(kind);
    // A save reloaded after the table may hold fewer levels than the table has kinds: those have taken none.
    const std::size_t index = static_cast<std::size_t>(kind);
    return index < record().AchievementsLevel.size() ? record().Level(index) : 0;
}

const Achievement& AchievementModel::current(int kind) const
{
    const std::vector<Level>& levels = kind_(kind);
    // With 5 levels, a saved level of 2 picks row 2 and a finished kind's 5 is held at row 4. A
    // kind has at least one row, so the upper bound is never below 0.
    const int level = std::clamp(getLevel(kind), 0, MaxLevel(kind) - 1);
    return *levels[static_cast<std::size_t>(level)];
}

std::int64_t AchievementModel::getTargetValue(int kind) const
{
    const CommonStatus& common = CommonStatus::Instance();
    // A new kind in the table needs a case here and a picture in ImageName, as both throw for a
    // kind they do not know.
    switch (kind) {
    case 0:
        return StatisticsStatus::Instance().HistoryCount();
    case 1:
        return LandStatus::Instance().StoreCountInclusiveConstruction();
    case 2:
        return StatisticsStatus::Instance().HowManyKillsHero.Value();
    case 3:
        return static_cast<std::int64_t>(common.TotalPlayTimeInSecond.Value());
    case 4:
        return ZadaradeveStatus::Instance().CraftmanshipUpgrades.Value();
    case 5:
        // A stored floor of 0 counts as 1 towards the goal; kind 8 does the same with the tower.
        return CommonStatus::DungeonFloor(0)->Value() + 1;
    case 6:
        return common.TotalGoldTouchCount.Value();
    case 7:
        return common.BossClearCount.Value();
    case 8:
        return BattleTowerStatus::Instance().LastClearFloor.Value() + 1;
    default:
        throw std::out_of_range("No counter for achievement kind " + std::to_string(kind));
    }
}

std::pair<std::int64_t, std::int64_t> AchievementModel::getCondition(int kind) const
{
    return {getTargetValue(kind), current(kind).ConditionValue.Value()};
}

double AchievementModel::Ratio(int kind) const
{
    const auto [counter, goal] = getCondition(kind);
    // Keeps a goal of 0 out of the division below. Otherwise 30 of 120 gives 0.25, and 200 of 120
    // is capped at 1.
    if (goal <= 0) {
        return 1;
    }
    return std::min(1.0, static_cast<double>(counter) / static_cast<double>(goal));
}

bool AchievementModel::checkAchievement(int kind) const
{
    // current() goes on returning the last row of a finished kind, whose goal may still be met, so
    // without this test that row could be paid again and again.
    if (AllTaken(kind)) {
        return false;
    }
    const auto [counter, goal] = getCondition(kind);
    return counter >= goal;
}

bool AchievementModel::AnyReady() const
{
    for (int kind = 0; kind < Types(); ++kind) {
        if (checkAchievement(kind)) {
            return true;
        }
    }
    return false;
}

bool AchievementModel::tryGetReward(int kind)
{
    // getReward makes no check of its own, so this test is what guards the payment.
    if (!checkAchievement(kind)) {
        return false;
    }
    getReward(kind);
    return true;
}

void AchievementModel::getReward(int kind)
{
    // Fetched before the level is raised, because afterwards current() would give the next row.
    // The reference points into the table, so it still names the paid row when the level is
    // reported below.
    const Achievement& level = current(kind);
    CommonStatus& common = CommonStatus::Instance();
    if (level.RewardType.Value() == GoldReward) {
        common.Gold.Add(level.RewardValue.Value());
    } else if (level.RewardType.Value() == GemReward) {
        common.MagicStone.Add(level.RewardValue.Value());
    }
    // getLevel copes with a record shorter than the table, but the next line indexes it directly
    // and needs the kind's entry to exist.
    padLevels();
    record().AchievementsLevel[static_cast<std::size_t>(kind)].Add(1);
    if (level.GoogleID != NoPlatformId && !level.GoogleID.empty() && QMModel::GameServicesLink->IsSignedIn()) {
        QMModel::GameServicesLink->ReportAchievement(level.GoogleID);
    }
}

int AchievementModel::getRewardType(int kind) const
{
    return AllTaken(kind) ? -1 : current(kind).RewardType.Value();
}

std::string AchievementModel::RewardString(int kind) const
{
    TextManager& texts = TextManager::Instance();
    // Has to come first, or a finished kind would show its last row's reward as still to be had.
    if (AllTaken(kind)) {
        return texts.Get("AchievementComplete");
    }
    return texts.Get("AchievementGetReward", current(kind).RewardValue.Value());
}

std::string AchievementModel::ImageName(int kind)
{
    // Indexed by kind, so the order is that of getTargetValue's cases. Raising
    // NumberOfCountedKinds without adding a picture would leave a null pointer here, which a
    // std::string cannot be made from.
    static constexpr const char* Pictures[NumberOfCountedKinds] = {"ui_archive_6", "ui_archive_5", "ui_archive_9",
        "ui_archive_4", "ui_archive_8", "ui_archive_7", "ui_archive_10", "ui_archive_11", "ui_archive_7"};
    if (kind < 0 || kind >= NumberOfCountedKinds) {
        throw std::out_of_range("No picture for achievement kind " + std::to_string(kind));
    }
    return Pictures[kind];
}

} // namespace Model
