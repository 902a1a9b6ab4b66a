#pragma once

#include "data/link/AbsentModel.h"
#include "framework/link/LinkSlot.h"
#include "framework/model/ModelBase.h"

namespace Model {

// What the save manager needs of the achievements: their model, whose tables also size the achievement record's
// level list.
class IAchievementModelsLink {
public:
    virtual QMModel::IGameModel& Achievement() = 0;

protected:
    ~IAchievementModelsLink() = default;
};

class NullAchievementModelsLink final : public IAchievementModelsLink, QMModel::NullLink {
public:
    NullAchievementModelsLink()
        : NullLink("The achievement system")
    {
    }
    QMModel::IGameModel& Achievement() override
    {
        Absent();
        return m_absent;
    }

private:
    AbsentModel m_absent;
};

inline QMModel::LinkSlot<IAchievementModelsLink, NullAchievementModelsLink> AchievementModelsLink{
    "data.IAchievementModelsLink"};

} // namespace Model
