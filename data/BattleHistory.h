#pragma once

#include <cstdint>
#include <memory>

#include "framework/model/Status.h"

namespace Model {

// One battle of the dungeon: floor, monsters killed, the monster and how long it lasted. While a monster is in
// the field the dungeon binds these holders to its own live ones, so the record always shows the running battle.
class BattleHistory final : public QMModel::Status {
public:
    std::shared_ptr<QMModel::SecValueInt32> Level;
    std::shared_ptr<QMModel::SecValueInt32> HowManyKillsMonster;
    std::shared_ptr<QMModel::SecValueInt32> Monster;
    std::shared_ptr<QMModel::SecValueFloat> HowLongSurvive;

    // Fresh holders, every field 0.
    void Initialize() override;
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    // The four fields 0, in the holders bound now.
    void Reset() override;

    // The four fields, the same in every version.
    static const FieldTable<BattleHistory> Fields;
};

} // namespace Model
