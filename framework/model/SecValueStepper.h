#pragma once

#include <memory>

#include "framework/model/SecValueInt32.h"

namespace QMModel {

// A masked stepped linear value: init + increase * (level / step), plus the child stepper's value when set.
class SecValueStepper {
public:
    // A step of 0 is taken as 1.
    SecValueStepper(std::int32_t init, std::int32_t increase, std::int32_t step);
    // Uses the given holders themselves, so later changes to them show in the stepper.
    SecValueStepper(
        std::shared_ptr<const SecValueInt32> init, std::shared_ptr<const SecValueInt32> increase, std::int32_t step);

    std::int64_t getValueForStep(std::int32_t level) const;
    void SetChild(std::unique_ptr<SecValueStepper> child) { childStep = std::move(child); }

private:
    std::shared_ptr<const SecValueInt32> m_Init;
    std::shared_ptr<const SecValueInt32> m_Increase;
    SecValueInt32 m_step;
    std::unique_ptr<SecValueStepper> childStep;
};

} // namespace QMModel
