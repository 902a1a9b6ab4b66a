/*
 * Connects three dungeon models to the save manager's load and first-play calls.
 */
#include "dungeon/DungeonWiring.h"

#include "data/ModelHooks.h"
#include "dungeon/BattleModel.h"
#include "dungeon/DungeonDecorationModel.h"
#include "dungeon/MonsterModel.h"

namespace Model {

namespace {

// Each lambda asks for the instance when it runs, so installing the hooks does not itself touch a
// model.
template <class M> ModelHooks::Entry entryOf()
{
    return {[] { M::Instance().loadDataFile(); }, [] { M::Instance().InitAsFirstPlay(); }};
}

} // namespace

void InstallDungeonHooks()
{
    ModelHooks::MonsterModel = entryOf<MonsterModel>();
    ModelHooks::BattleModel = entryOf<BattleModel>();
    ModelHooks::DungeonDecoModel = entryOf<DungeonDecorationModel>();
}

} // namespace Model
