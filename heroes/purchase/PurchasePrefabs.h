#pragma once

namespace View::PurchasePrefabs {

// Registers the templates of the store purchase popup, its row, and the two layouts of the hero
// information popup, where not registered yet.
void Register();

} // namespace View::PurchasePrefabs
