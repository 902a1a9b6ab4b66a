#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "data/BattleHistory.h"
#include "data/SavedRecord.h"

namespace Model {

// The lifetime hero-kill count, the current battle record and the number of battle records closed.
class StatisticsStatus final : public SavedRecord<StatisticsStatus> {
public:
    static constexpr std::uint32_t Signature = 0x57A71571u;
    static constexpr Header RecordHeader{Signature};
    static constexpr std::int32_t NewestVersion = 1;

    QMModel::SecValueInt32 LocalVersion;
    QMModel::SecValueInt64 HowManyKillsHero;
    QMModel::SecValueInt32 RecordsCount;

    void Initialize() override;
    // Local versions 1 and 0 (which also held every closed record, now skipped); any other reads nothing more.
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    // Under the statistics lock.
    void Save(QMModel::MemoryStream& stream) override;
    void Reset() override;

    std::int32_t HistoryCount() const { return RecordsCount.Value(); }
    BattleHistory& Current() const { return *CurrentTarget; }
    // Under the statistics lock: drops the current record, starts an empty one and counts the closed one.
    void RecordHistory();

    // The statistics lock, taken inside the save manager's lock. The dungeon holds it while it binds the
    // current record to its live holders, since the periodic save reads them on the task thread.
    std::mutex& Lock() { return m_lock; }

private:
    static const FieldTable<StatisticsStatus> Fields;

    std::unique_ptr<BattleHistory> CurrentTarget;
    std::mutex m_lock;
};

} // namespace Model
