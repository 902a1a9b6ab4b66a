#include "framework/model/SecValueInt32Range.h"

#include "platform/random/Random.h"

namespace QMModel {

SecValueInt32Range::SecValueInt32Range(std::int32_t min, std::int32_t max)
    : m_min(min, 1)
    , m_max(max, 1)
{
}

SecValueInt32Range::SecValueInt32Range(const SecValueInt32& min, const SecValueInt32& max)
    : SecValueInt32Range(min.Value(), max.Value())
{
}

std::int32_t SecValueInt32Range::RandomChoice() const
{
    // The source's upper bound is exclusive; int64 keeps max + 1 from overflowing.
    const std::int64_t end = std::int64_t{m_max.Value()} + 1;
    return Platform::Random::Instance().Range(m_min.Value(), static_cast<int>(std::min<std::int64_t>(end, INT32_MAX)));
}

} // namespace QMModel
