#pragma once

#include <cstdint>

namespace Model {

// What a package popup or result shows: a package of the model, or one of the single offers.
enum class PackagePopupType : std::int32_t {
    Default = 0,
    SingleWorldRaidTicket = 1,
    SingleCoin = 2,
    DungeonDeco1 = 3,
};

} // namespace Model
