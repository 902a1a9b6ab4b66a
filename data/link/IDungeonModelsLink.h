/*
 * Lets the save manager reach three dungeon models through an interface instead of their concrete
 * classes. The null version answers each of the three requests with a single shared AbsentModel,
 * so loading tables or starting a new game through it does nothing.
 */
#pragma once

#include "data/link/AbsentModel.h"
#include "framework/link/LinkSlot.h"
#include "framework/model/ModelBase.h"

namespace Model {

// What the save manager needs of the dungeon's models: the monsters, the battle and the dungeon items.
class IDungeonModelsLink {
public:
    virtual QMModel::IGameModel& Monster() = 0;
    virtual QMModel::IGameModel& Battle() = 0;
    virtual QMModel::IGameModel& DungeonDeco() = 0;

protected:
    // Protected and non-virtual: an implementation cannot be deleted through this interface, so
    // ownership stays with whoever made it.
    ~IDungeonModelsLink() = default;
};

class NullDungeonModelsLink final : public IDungeonModelsLink, QMModel::NullLink {
public:
    NullDungeonModelsLink()
        : NullLink("The dungeon")
    {
    }
    QMModel::IGameModel& Monster() override { return absent(); }
    QMModel::IGameModel& Battle() override { return absent(); }
    QMModel::IGameModel& DungeonDeco() override { return absent(); }

private:
    QMModel::IGameModel& absent()
    {
        Absent();
        return m_absent;
    }
    AbsentModel m_absent;
};

inline QMModel::LinkSlot<IDungeonModelsLink, NullDungeonModelsLink> DungeonModelsLink{"data.IDungeonModelsLink"};

} // namespace Model
