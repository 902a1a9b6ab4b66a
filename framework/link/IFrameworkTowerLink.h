#pragma once

#include "framework/link/LinkSlot.h"

namespace QMModel {

// What the framework asks of the battle tower: the save manager shows no cloud toasts over the tower screen.
class IFrameworkTowerLink {
public:
    virtual bool IsTowerShowing() const = 0;

protected:
    ~IFrameworkTowerLink() = default;
};

class NullFrameworkTowerLink final : public IFrameworkTowerLink, NullLink {
public:
    NullFrameworkTowerLink()
        : NullLink("The battle tower")
    {
    }
    bool IsTowerShowing() const override
    {
        Absent();
        return false;
    }
};

inline LinkSlot<IFrameworkTowerLink, NullFrameworkTowerLink> FrameworkTowerLink{"framework.IFrameworkTowerLink"};

} // namespace QMModel
