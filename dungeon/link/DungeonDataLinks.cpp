/*
 * Answers the data layer's requests with the dungeon's shared model instances and its saved-state
 * reader. The constructor hands this object to both link slots through its two LinkUse members;
 * the models are returned by reference and not owned here.
 */
#include "dungeon/link/DungeonDataLinks.h"

#include "dungeon/BattleModel.h"
#include "dungeon/DungeonDecorationModel.h"
#include "dungeon/MonsterModel.h"
#include "dungeon/view/SuperHeroState.h"

namespace Model {

DungeonDataLinks::DungeonDataLinks()
    : m_models(DungeonModelsLink, *this)
    , m_records(DungeonRecordsLink, *this)
{
}

QMModel::IGameModel& DungeonDataLinks::Monster()
{
    return MonsterModel::Instance();
}

QMModel::IGameModel& DungeonDataLinks::Battle()
{
    return BattleModel::Instance();
}

QMModel::IGameModel& DungeonDataLinks::DungeonDeco()
{
    return DungeonDecorationModel::Instance();
}

std::unique_ptr<IHeroState> DungeonDataLinks::LoadSuperHeroState(QMModel::QMBinaryStream& stream, std::int32_t version)
{
    return View::SuperHeroState::Load(stream, version);
}

} // namespace Model
