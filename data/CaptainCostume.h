#pragma once

#include <cstdint>

namespace Model {

// The captain's costumes; the number indexes the costume lists of the captain record and the balance constants.
enum class CaptainCostume : std::int32_t {
    Default = 0,
    Red = 1,
    Attack = 2,
    Pheonix = 3,
    Fasten = 4,
    GOMGOMGOM = 5,
    Poor = 6,
    Miner = 7,
    Bakery = 8,
    Raincoat = 9,
    NUMBER_OF_COSTUME = 10,
};

} // namespace Model
