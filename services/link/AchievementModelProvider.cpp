/*
 * Answers with the one shared achievement model, seen through its general game-model interface.
 */
#include "services/link/AchievementModelProvider.h"

#include "services/achievement/AchievementModel.h"

namespace Model {

QMModel::IGameModel& AchievementModelProvider::Achievement()
{
    return AchievementModel::Instance();
}

} // namespace Model
