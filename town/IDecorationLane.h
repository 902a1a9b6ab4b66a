#pragma once

#include "data/IDecorationPlane.h"
#include "data/tables/DecorationDataRow.h"

namespace Model {

// A town decoration plane as the decoration model sees it: its score, the bought item it is placing and the item
// picked for a switch. The planes of the town view implement it and register with the decoration record.
class IDecorationLane : public IDecorationPlane {
public:
    // The sum of Point over the plane's items.
    virtual int DecorationScore() const = 0;
    // The item waiting for a slot on this plane; none ends placing.
    virtual void SetPlacingItem(const DecorationDataRow* row) = 0;
    // Forgets the item picked for a switch.
    virtual void ClearSelected() = 0;
};

} // namespace Model
