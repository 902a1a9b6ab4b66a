/*
 * Computes a value that grows by a fixed amount per full step of levels, summed down the chain of
 * children.
 */
#include "framework/model/SecValueStepper.h"

namespace QMModel {

SecValueStepper::SecValueStepper(std::int32_t init, std::int32_t increase, std::int32_t step)
    : SecValueStepper(std::make_shared<SecValueInt32>(init, 1), std::make_shared<SecValueInt32>(increase, 1), step)
{
}

SecValueStepper::SecValueStepper(
    std::shared_ptr<const SecValueInt32> init, std::shared_ptr<const SecValueInt32> increase, std::int32_t step)
    : m_Init(std::move(init))
    , m_Increase(std::move(increase))
    , m_step(step == 0 ? 1 : step, 1)
{
}

std::int64_t SecValueStepper::getValueForStep(std::int32_t level) const
{
    // An int32 division that wraps rather than traps for the smallest level over -1.
    const auto steps = static_cast<std::int32_t>(std::int64_t{level} / m_step.Value());
    // Init 10, increase 5 and step 3 give 20 at level 7, from 2 steps; the int64 factor keeps the
    // product from overflowing.
    const std::int64_t value = m_Init->Value() + m_Increase->Value() * std::int64_t{steps};
    if (!childStep) {
        return value;
    }
    // The child gets the level itself, not the step count, and the unsigned sum wraps instead of
    // overflowing.
    return static_cast<std::int64_t>(
        static_cast<std::uint64_t>(value) + static_cast<std::uint64_t>(childStep->getValueForStep(level)));
}

} // namespace QMModel
