#pragma once

#include "data/link/IAchievementModelsLink.h"

namespace Model {

// The achievement model, for the save manager to load its table with the others.
class AchievementModelProvider final : public IAchievementModelsLink {
public:
    QMModel::IGameModel& Achievement() override;
};

} // namespace Model
