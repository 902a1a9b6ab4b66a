#pragma once

#include "framework/model/SecValueInt32.h"

namespace QMModel {

// A masked integer range with both ends included.
class SecValueInt32Range {
public:
    SecValueInt32Range(std::int32_t min, std::int32_t max);
    // Copies the holders' current values.
    SecValueInt32Range(const SecValueInt32& min, const SecValueInt32& max);

    // A uniform random integer in [min, max].
    std::int32_t RandomChoice() const;

private:
    SecValueInt32 m_min;
    SecValueInt32 m_max;
};

} // namespace QMModel
