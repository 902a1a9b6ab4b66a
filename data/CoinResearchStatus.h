#pragma once

#include <array>
#include <cstdint>

#include "data/CoinResearch.h"
#include "data/SavedRecord.h"

namespace Model {

// The level of each coin-research item; saved from global version 3 on.
class CoinResearchStatus final : public SavedRecord<CoinResearchStatus> {
public:
    static constexpr std::uint32_t Signature = 0xC017425Cu;
    static constexpr std::size_t NumberOfItems = static_cast<std::size_t>(CoinResearch::NumberOfItems);
    // Since the global version that added this record.
    static constexpr std::int32_t FirstGlobalVersion = 3;
    static constexpr Header RecordHeader{Signature, FirstGlobalVersion};
    // The only version word there is; the record has no local version of its own.
    static constexpr std::int32_t VersionWord = 0;

    void Initialize() override;
    // Nothing before global version 3; then version word 0 and at most 15 levels, the rest keeping theirs.
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    // A new game keeps the initial zeros.
    void Reset() override { }

    // Both throw std::out_of_range outside Dungeon .. TouchGold.
    std::int32_t Level(CoinResearch item) const { return m_levels[index(item)].Value(); }
    void LevelUp(CoinResearch item) { m_levels[index(item)].Add(1); }

private:
    static const FieldTable<CoinResearchStatus> Fields;

    static std::size_t index(CoinResearch item);

    QMModel::SecValueInt32 m_versionWord;
    std::array<QMModel::SecValueInt32, NumberOfItems> m_levels;
};

} // namespace Model
