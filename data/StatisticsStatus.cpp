/*
 * Keeps the hero-kill count, the current battle record and the number of closed ones, and saves
 * them as one tagged record. Reset and Current dereference the battle record, so Initialize has to
 * come first to create it.
 */
#include "data/StatisticsStatus.h"

namespace Model {
namespace {

std::unique_ptr<BattleHistory> emptyHistory()
{
    auto history = std::make_unique<BattleHistory>();
    history->Initialize();
    return history;
}

} // namespace

// Local version 0 also held every closed record after these; later versions only count them.
const QMModel::Status::FieldTable<StatisticsStatus> StatisticsStatus::Fields{
    {&StatisticsStatus::HowManyKillsHero, 0, 1},
    FieldTable<StatisticsStatus>::Of(&StatisticsStatus::CurrentTarget, BattleHistory::Fields, 0, 1),
    {&StatisticsStatus::RecordsCount, 0, 1},
};

void StatisticsStatus::Initialize()
{
    CurrentTarget = emptyHistory();
    HowManyKillsHero.SetValue(0);
    LocalVersion.SetValue(0);
    RecordsCount.SetValue(0);
}

bool StatisticsStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    const std::int32_t localVersion = RecordHeader.Load(stream, version, LocalVersion);
    Fields.Load(stream, *this, localVersion);
    // In a version-0 record the closed battle records follow the fields, so the stream must move
    // past them or the next reader would start inside them. With 3 closed records of 40 bytes each
    // it moves 120 bytes on. The count is checked before the position is computed from it.
    if (localVersion == 0) {
        const std::size_t closedBytes = BattleHistory::Fields.MinimumBytes(0);
        const std::int32_t closed = RecordsCount.Value();
        CheckCount(closed, stream, closedBytes);
        stream.Seek(stream.Position() + static_cast<std::size_t>(closed) * closedBytes);
    }
    return true;
}

void StatisticsStatus::Save(QMModel::MemoryStream& stream)
{
    const std::lock_guard lock(m_lock);
    RecordHeader.Save(stream, LocalVersion, NewestVersion);
    Fields.Save(stream, *this, NewestVersion);
}

void StatisticsStatus::Reset()
{
    // Empties the battle record in place, so references from Current() stay valid; RecordHistory
    // replaces the object and ends them.
    CurrentTarget->Reset();
    HowManyKillsHero.SetValue(0);
    RecordsCount.SetValue(0);
}

void StatisticsStatus::RecordHistory()
{
    const std::lock_guard lock(m_lock);
    CurrentTarget = emptyHistory();
    RecordsCount.Add(1);
}

} // namespace Model
