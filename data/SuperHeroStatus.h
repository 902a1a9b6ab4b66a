#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/SavedRecord.h"
#include "data/SuperHero.h"

namespace Model {

// The captain's record: a list of captain entries of which the first is the captain in use.
class SuperHeroStatus final : public SavedRecord<SuperHeroStatus> {
public:
    static constexpr std::uint32_t Signature = 0x0569E78Eu;
    static constexpr Header RecordHeader{Signature};
    static constexpr std::int32_t NewestVersion = 4;
    // Local version 3 lacks the costume levels; older ones are refused.
    static constexpr std::int32_t OldestVersion = 3;

    QMModel::SecValueInt32 LocalVersion;

    void Initialize() override;
    // False below local version 3 and for a record without any captain entry.
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    // One new captain entry.
    void Reset() override;

    SuperHero& Get() const { return *m_superHeros.front(); }
    // The level of a costume of the captain in use; std::out_of_range outside Default .. Raincoat.
    std::int32_t Level(CaptainCostume item) const;
    void Upgrade(CaptainCostume item);

private:
    // The layout of a captain entry, which follows the record's local version.
    static const FieldTable<SuperHero> EntryFields;
    static const FieldTable<SuperHeroStatus> Fields;

    std::vector<std::unique_ptr<SuperHero>> m_superHeros;
};

} // namespace Model
