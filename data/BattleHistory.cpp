#include "data/BattleHistory.h"

namespace Model {

void BattleHistory::Initialize()
{
    Level = std::make_shared<QMModel::SecValueInt32>();
    HowManyKillsMonster = std::make_shared<QMModel::SecValueInt32>();
    Monster = std::make_shared<QMModel::SecValueInt32>();
    HowLongSurvive = std::make_shared<QMModel::SecValueFloat>();
}

bool BattleHistory::Load(QMModel::MemoryStream& stream, std::int32_t)
{
    Status::Load(stream, *Level);
    Status::Load(stream, *HowManyKillsMonster);
    Status::Load(stream, *Monster);
    Status::Load(stream, *HowLongSurvive);
    return true;
}

void BattleHistory::Save(QMModel::MemoryStream& stream)
{
    Status::Save(stream, *Level);
    Status::Save(stream, *HowManyKillsMonster);
    Status::Save(stream, *Monster);
    Status::Save(stream, *HowLongSurvive);
}

void BattleHistory::Reset()
{
    Level->SetValue(0);
    HowManyKillsMonster->SetValue(0);
    Monster->SetValue(0);
    HowLongSurvive->SetValue(0);
}

} // namespace Model
