#include "dungeon/view/DungeonTemplates.h"

#include "dungeon/view/DungeonClearPopup.h"
#include "dungeon/view/DungeonSelectPopup.h"

namespace View::DungeonTemplates {

void Register()
{
    DungeonClearPopup::RegisterPrefab();
    DungeonSelectPopup::RegisterPrefab();
}

} // namespace View::DungeonTemplates
