#pragma once

#include "data/link/AbsentModel.h"
#include "framework/link/LinkSlot.h"
#include "framework/model/ModelBase.h"
#include "framework/model/QMHeartBeatListner.h"

namespace Model {

// What the save manager needs of the town's models: the land stores, the decorations and the roads, and the land
// stores' construction clock.
class ITownModelsLink {
public:
    virtual QMModel::IGameModel& LandStore() = 0;
    virtual QMModel::IGameModel& Decoration() = 0;
    virtual QMModel::IGameModel& Road() = 0;
    // Pulsed before the buff record every frame; none: not pulsed.
    virtual QMModel::QMHeartBeatListner* LandStoreHeartbeat() = 0;

protected:
    ~ITownModelsLink() = default;
};

class NullTownModelsLink final : public ITownModelsLink, QMModel::NullLink {
public:
    NullTownModelsLink()
        : NullLink("The town")
    {
    }
    QMModel::IGameModel& LandStore() override { return absent(); }
    QMModel::IGameModel& Decoration() override { return absent(); }
    QMModel::IGameModel& Road() override { return absent(); }
    QMModel::QMHeartBeatListner* LandStoreHeartbeat() override
    {
        Absent();
        return nullptr;
    }

private:
    QMModel::IGameModel& absent()
    {
        Absent();
        return m_absent;
    }
    AbsentModel m_absent;
};

inline QMModel::LinkSlot<ITownModelsLink, NullTownModelsLink> TownModelsLink{"data.ITownModelsLink"};

} // namespace Model
