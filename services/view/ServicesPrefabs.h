#pragma once

namespace View::ServicesPrefabs {

// The templates of the coupon and review popups.
void Register();

} // namespace View::ServicesPrefabs
