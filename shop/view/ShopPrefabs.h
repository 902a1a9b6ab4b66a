#pragma once

namespace View::ShopPrefabs {

// The templates of the shop, the gacha store and the goods information.
void Register();

} // namespace View::ShopPrefabs
