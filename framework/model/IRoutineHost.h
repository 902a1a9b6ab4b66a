#pragma once

#include <functional>

namespace QMModel {

// The owner's component on which routines wait across frames.
class IRoutineHost {
public:
    virtual ~IRoutineHost() = default;

    // Runs `step` once at once, then once per frame for as long as it returns true.
    virtual void StartRoutine(std::function<bool()> step) = 0;
};

} // namespace QMModel
