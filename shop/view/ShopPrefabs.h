#pragma once

namespace View::ShopPrefabs {

// The templates of the shop, the gacha store, the goods information and the shop suggestion.
void Register();

} // namespace View::ShopPrefabs
