#pragma once

#include "data/link/AbsentModel.h"
#include "framework/link/LinkSlot.h"
#include "framework/model/ModelBase.h"

namespace Model {

// What the save manager needs of the battle tower: its model, which reads the tower tables ("Data/Tower" and
// "Data/TowerInfo", whose readers are in data/tables).
class ITowerModelsLink {
public:
    virtual QMModel::IGameModel& BattleTower() = 0;

protected:
    ~ITowerModelsLink() = default;
};

class NullTowerModelsLink final : public ITowerModelsLink, QMModel::NullLink {
public:
    NullTowerModelsLink()
        : NullLink("The battle tower")
    {
    }
    QMModel::IGameModel& BattleTower() override
    {
        Absent();
        return m_absent;
    }

private:
    AbsentModel m_absent;
};

inline QMModel::LinkSlot<ITowerModelsLink, NullTowerModelsLink> TowerModelsLink{"data.ITowerModelsLink"};

} // namespace Model
