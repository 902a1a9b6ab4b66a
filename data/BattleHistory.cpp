/*
 * Stores one battle as four bare fields, with no header: both directions hand version 0 to the
 * field table, whatever version the caller passes. Reset writes through the holder pointers, so
 * Initialize or a binding must have set them first.
 */
#include "data/BattleHistory.h"

namespace Model {

const QMModel::Status::FieldTable<BattleHistory> BattleHistory::Fields{{&BattleHistory::Level},
    {&BattleHistory::HowManyKillsMonster}, {&BattleHistory::Monster}, {&BattleHistory::HowLongSurvive}};

void BattleHistory::Initialize()
{
    // New holders replace the pointers, so a previously bound holder keeps its value.
    Level = std::make_shared<QMModel::SecValueInt32>();
    HowManyKillsMonster = std::make_shared<QMModel::SecValueInt32>();
    Monster = std::make_shared<QMModel::SecValueInt32>();
    HowLongSurvive = std::make_shared<QMModel::SecValueFloat>();
}

bool BattleHistory::Load(QMModel::MemoryStream& stream, std::int32_t)
{
    return Fields.Load(stream, *this, 0);
}

void BattleHistory::Save(QMModel::MemoryStream& stream)
{
    Fields.Save(stream, *this, 0);
}

void BattleHistory::Reset()
{
    Level->SetValue(0);
    HowManyKillsMonster->SetValue(0);
    Monster->SetValue(0);
    HowLongSurvive->SetValue(0);
}

} // namespace Model
