/*
 * Replaces the default block-popup hook with a call that opens the real popup.
 */
#include "town/TownWiring.h"

#include "town/MacroBlockPopup.h"
#include "town/TownHooks.h"

namespace Model {

void InstallTownPopups()
{
    TownHooks::OpenMacroBlockPopup = [] { return View::MacroBlockPopup::Open(); };
}

} // namespace Model
