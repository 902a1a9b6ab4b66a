#pragma once

#include "data/tables/DecorationDataRow.h"

namespace Model {

// One line of the decoration purchase list: two items side by side, the second none at the end of an odd table.
struct PurchaseDecoCellData {
    const DecorationDataRow* First = nullptr;
    const DecorationDataRow* Second = nullptr;
};

} // namespace Model
