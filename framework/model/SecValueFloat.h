#pragma once

#include "framework/model/SecValueBase.h"

namespace QMModel {

// A masked single-precision float.
class SecValueFloat final : public SecValueBase<float, SecValueFloat> {
public:
    SecValueFloat()
        : SecValueFloat(0)
    {
    }
    // nDeploys: how many masked copies to keep, 1 or 4.
    explicit SecValueFloat(float value, int nDeploys = 4)
        : SecValueBase(value, nDeploys)
    {
    }

    static std::deque<SecValueFloat> SingleArr(const std::vector<float>& values) { return singles(values); }
    // Re-masks keeping the value.
    void RefreshCryptoMask() { remask(); }
};

} // namespace QMModel
