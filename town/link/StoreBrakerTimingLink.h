#pragma once

#include "framework/link/IStoreBrakerTimingLink.h"

namespace Model {

// Every touch the framework's views report restarts the idle store-breaking clock.
class StoreBrakerTimingLink final : public QMViewController::IStoreBrakerTimingLink {
public:
    void ResetTiming() override;
};

} // namespace Model
