#pragma once

#include "framework/model/SecValueInt32.h"

namespace Model {

// One road slot of the town; four lie beside each land.
struct Road {
    QMModel::SecValueInt32 Level;
};

} // namespace Model
