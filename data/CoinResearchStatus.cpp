/*
 * Keeps a level per coin-research item and saves the levels behind a header with a fixed version
 * word. Load separates three cases: a save too old for the record is accepted unread, a different
 * version word is refused, and otherwise the levels are read.
 */
#include "data/CoinResearchStatus.h"

#include <stdexcept>
#include <string>

namespace Model {

// A count, then at most one level per item; the items past the count keep theirs.
const QMModel::Status::FieldTable<CoinResearchStatus> CoinResearchStatus::Fields{
    FieldTable<CoinResearchStatus>::List(&CoinResearchStatus::m_levels)};

void CoinResearchStatus::Initialize()
{
    for (auto& level : m_levels) {
        level.SetValue(0);
    }
}

bool CoinResearchStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    if (!RecordHeader.IsIn(version)) {
        return true;
    }
    if (RecordHeader.Load(stream, version, m_versionWord) != VersionWord) {
        return false;
    }
    return Fields.Load(stream, *this, VersionWord);
}

void CoinResearchStatus::Save(QMModel::MemoryStream& stream)
{
    RecordHeader.Save(stream, m_versionWord, VersionWord);
    Fields.Save(stream, *this, VersionWord);
}

std::size_t CoinResearchStatus::index(CoinResearch item)
{
    const auto number = static_cast<std::size_t>(item);
    // A negative item becomes a huge unsigned number, so this test catches both ends, and
    // NumberOfItems itself.
    if (number >= NumberOfItems) {
        throw std::out_of_range("No coin research " + std::to_string(static_cast<std::int32_t>(item)));
    }
    return number;
}

} // namespace Model
