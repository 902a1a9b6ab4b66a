#pragma once

#include "data/link/IDungeonModelsLink.h"
#include "data/link/IDungeonRecordsLink.h"

namespace Model {

// The dungeon's side of the data layer's links: the monster, battle and dungeon-item models for the save manager,
// and the reader of the oldest saved captain states for the objects record. Installed for this object's lifetime:
// app/ holds one for the run, and the tests that stand on the dungeon hold the same.
class DungeonDataLinks final : public IDungeonModelsLink, public IDungeonRecordsLink {
public:
    DungeonDataLinks();
    DungeonDataLinks(const DungeonDataLinks&) = delete;
    DungeonDataLinks& operator=(const DungeonDataLinks&) = delete;
    ~DungeonDataLinks() = default;

    QMModel::IGameModel& Monster() override;
    QMModel::IGameModel& Battle() override;
    QMModel::IGameModel& DungeonDeco() override;

    std::unique_ptr<IHeroState> LoadSuperHeroState(QMModel::QMBinaryStream& stream, std::int32_t version) override;

private:
    QMModel::LinkUse<IDungeonModelsLink, NullDungeonModelsLink> m_models;
    QMModel::LinkUse<IDungeonRecordsLink, NullDungeonRecordsLink> m_records;
};

} // namespace Model
