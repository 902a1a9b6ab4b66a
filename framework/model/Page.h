#pragma once

#include <cstdint>
#include <vector>

#include "framework/model/Status.h"

namespace QMModel {

// The save image's layout for one global version: the records of block 1 and of block 2, in order. The records
// are the game's singletons; the page only points at them.
struct Page {
    std::int32_t Version = 0;
    std::vector<Status*> Primary;
    std::vector<Status*> Slave;
};

} // namespace QMModel
