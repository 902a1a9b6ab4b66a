#pragma once

#include "framework/model/SecValueBase.h"

namespace QMModel {

// A masked double-precision float.
class SecValueDouble final : public SecValueBase<double, SecValueDouble> {
public:
    SecValueDouble()
        : SecValueDouble(0)
    {
    }
    // nDeploys: how many masked copies to keep, 1 or 4.
    explicit SecValueDouble(double value, int nDeploys = 4)
        : SecValueBase(value, nDeploys)
    {
    }
};

} // namespace QMModel
