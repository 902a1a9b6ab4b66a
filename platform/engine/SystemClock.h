/*
 * Holds no state of its own; both readings come from the running system.
 */
#pragma once

#include "platform/engine/Clock.h"

namespace Engine {

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    std::int64_t WallMilliseconds() const override;
};

} // namespace Engine
