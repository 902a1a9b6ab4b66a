#include "dungeon/link/ShellDungeonLink.h"

#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/MonsterObject.h"

namespace Model {

void ShellDungeonLink::BlockFieldTime(bool blocked)
{
    // Either may not exist yet while the town scene builds; each reads the town's state when it starts.
    if (View::HeroViewController* heroes = View::HeroViewController::Instance()) {
        heroes->SetBlockTimeSPend(blocked);
    }
    if (View::MonsterObject* monster = View::MonsterObject::Instance()) {
        monster->SetBlockTimeSpend(blocked);
    }
}

} // namespace Model
