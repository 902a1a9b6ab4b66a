#pragma once

namespace Model {

// The town view that hides the stores and stops game time while a bought decoration waits for its slot.
class IDecorationViewController {
public:
    virtual ~IDecorationViewController() = default;
    virtual void SetPlacingMode(bool placing) = 0;
};

} // namespace Model
