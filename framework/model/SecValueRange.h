#pragma once

#include "framework/model/SecValueInt32Range.h"

namespace QMModel {

// Makes masked ranges.
class SecValueRange {
public:
    static SecValueInt32Range Create(std::int32_t min, std::int32_t max) { return SecValueInt32Range(min, max); }
};

} // namespace QMModel
