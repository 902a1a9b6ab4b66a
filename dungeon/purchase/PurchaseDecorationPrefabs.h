#pragma once

namespace View::PurchaseDecorationPrefabs {

// Registers the templates of the decoration shop and its two kinds of line, where not registered yet.
void Register();

} // namespace View::PurchaseDecorationPrefabs
