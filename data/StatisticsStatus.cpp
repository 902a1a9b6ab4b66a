#include "data/StatisticsStatus.h"

#include <string>

namespace Model {
namespace {

std::unique_ptr<BattleHistory> emptyHistory()
{
    auto history = std::make_unique<BattleHistory>();
    history->Initialize();
    return history;
}

} // namespace

void StatisticsStatus::Initialize()
{
    CurrentTarget = emptyHistory();
    HowManyKillsHero.SetValue(0);
    LocalVersion.SetValue(0);
    RecordsCount.SetValue(0);
}

bool StatisticsStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    const std::int32_t localVersion = LoadHeader(stream, Signature, version, LocalVersion);
    if (localVersion != 0 && localVersion != 1) {
        return true;
    }
    Status::Load(stream, HowManyKillsHero);
    CurrentTarget->Load(stream, version);
    Status::Load(stream, RecordsCount);
    if (localVersion == 0) {
        const std::int32_t closed = RecordsCount.Value();
        if (closed < 0 || static_cast<std::size_t>(closed) > stream.Remaining() / BattleHistory::SavedBytes) {
            throw QMModel::StreamError("Closed battle count " + std::to_string(closed) + " beyond the data");
        }
        stream.Seek(stream.Position() + static_cast<std::size_t>(closed) * BattleHistory::SavedBytes);
    }
    return true;
}

void StatisticsStatus::Save(QMModel::MemoryStream& stream)
{
    SaveSignature(stream, Signature);
    const std::lock_guard lock(m_lock);
    LocalVersion.SetValue(NewestVersion);
    Status::Save(stream, LocalVersion);
    Status::Save(stream, HowManyKillsHero);
    CurrentTarget->Save(stream);
    Status::Save(stream, RecordsCount);
}

void StatisticsStatus::Reset()
{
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
