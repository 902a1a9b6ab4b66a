#pragma once

namespace View::HeroPopupPrefabs {

// Registers the templates of every hero popup (store upgrade, maintenance, equipment, piece exchange and its
// result, laboratory, rune sheet, coin laboratory, captain, S-class and SS-class) and of their rows, where not
// registered yet. The town scene calls it as it is built, so that the popup manager can make any of them by kind.
void Register();

} // namespace View::HeroPopupPrefabs
