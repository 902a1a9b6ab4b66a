/*
 * Computes a stat lazily: the setters change the base or a stage and mark the cached result dirty,
 * and the next Value recomputes it. Base 1000 with stages of 20 and 50 percent gives 1200, then
 * 1800, not the 1700 of a plain sum.
 */
#include "heroes/StatValue.h"

#include "heroes/CheckedMath.h"

namespace Model {

std::unique_ptr<StatValue> StatValue::Get(std::int64_t init)
{
    return std::make_unique<StatValue>(init);
}

StatValue::StatValue(std::int64_t init)
    : m_initValue(init)
{
}

void StatValue::Init(std::int64_t init)
{
    m_initValue = init;
    m_increase.fill(0);
    m_bIsDirty = true;
}

void StatValue::Accum(int stage, std::int32_t percent)
{
    if (validStage(stage)) {
        std::int32_t& increase = m_increase[static_cast<std::size_t>(stage)];
        increase = CheckedMath::Add(increase, percent);
        m_bIsDirty = true;
    }
}

void StatValue::Set(int stage, std::int32_t percent)
{
    // An unchanged percent leaves the cache valid, so setting the same buff repeatedly costs no
    // recomputation.
    if (validStage(stage) && m_increase[static_cast<std::size_t>(stage)] != percent) {
        m_increase[static_cast<std::size_t>(stage)] = percent;
        m_bIsDirty = true;
    }
}

void StatValue::Clear(int stage)
{
    if (validStage(stage)) {
        m_increase[static_cast<std::size_t>(stage)] = 0;
        m_bIsDirty = true;
    }
}

std::int32_t StatValue::Increase(int stage) const
{
    return validStage(stage) ? m_increase[static_cast<std::size_t>(stage)] : 0;
}

std::unique_ptr<StatValue> StatValue::Clone() const
{
    auto copy = Get(m_initValue);
    copy->m_increase = m_increase;
    // The flag and the cached value go together; a clean flag without the value would make the
    // copy return a wrong stat.
    copy->m_bIsDirty = m_bIsDirty;
    copy->m_calculatedValue.SetValue(m_calculatedValue.Value());
    return copy;
}

std::int64_t StatValue::Value() const
{
    if (!m_bIsDirty) {
        return m_calculatedValue.Value();
    }
    std::int64_t value = m_initValue;
    for (const std::int32_t percent : m_increase) {
        if (percent == 0) {
            continue;
        }
        std::int64_t product = 0;
        if (__builtin_mul_overflow(value, std::int64_t{percent}, &product) || product / 100 >= MaxValue) {
            value = MaxValue;
            break;
        }
        value = CheckedMath::Add(value, product / 100);
    }
    // The loop tests the increment, not the sum: 60 quadrillion raised by 50 quadrillion passes
    // there and is cut to 90 here.
    if (value > MaxValue) {
        value = MaxValue;
    }
    m_calculatedValue.SetValue(value);
    m_bIsDirty = false;
    return value;
}

} // namespace Model
