#pragma once

#include "framework/link/LinkSlot.h"

namespace QMViewController {

// Player activity for the town's idle store-breaking clock: buttons and scroll views report every touch, which
// restarts the clock.
class IStoreBrakerTimingLink {
public:
    virtual void ResetTiming() = 0;

protected:
    ~IStoreBrakerTimingLink() = default;
};

class NullStoreBrakerTimingLink final : public IStoreBrakerTimingLink, QMModel::NullLink {
public:
    NullStoreBrakerTimingLink()
        : NullLink("The town")
    {
    }
    void ResetTiming() override { Absent(); }
};

inline QMModel::LinkSlot<IStoreBrakerTimingLink, NullStoreBrakerTimingLink> StoreBrakerTimingLink{
    "framework.IStoreBrakerTimingLink"};

} // namespace QMViewController
