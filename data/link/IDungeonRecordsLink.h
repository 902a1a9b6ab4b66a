#pragma once

#include <cstdint>
#include <memory>

#include "data/IHeroState.h"
#include "framework/link/LinkSlot.h"
#include "framework/model/MemoryStream.h"
#include "framework/model/QMBinaryStream.h"

namespace Model {

// What the objects record needs of the dungeon: the reader of a captain state saved in the oldest objects layout.
class IDungeonRecordsLink {
public:
    // SuperHeroState::Load.
    virtual std::unique_ptr<IHeroState> LoadSuperHeroState(QMModel::QMBinaryStream& stream, std::int32_t version) = 0;

protected:
    ~IDungeonRecordsLink() = default;
};

class NullDungeonRecordsLink final : public IDungeonRecordsLink, QMModel::NullLink {
public:
    NullDungeonRecordsLink()
        : NullLink("The dungeon")
    {
    }
    // Without the dungeon's reader such a record that holds captain states fails to load.
    std::unique_ptr<IHeroState> LoadSuperHeroState(QMModel::QMBinaryStream&, std::int32_t) override
    {
        Absent();
        throw QMModel::StreamError("No reader for saved captain states");
    }
};

inline QMModel::LinkSlot<IDungeonRecordsLink, NullDungeonRecordsLink> DungeonRecordsLink{"data.IDungeonRecordsLink"};

} // namespace Model
