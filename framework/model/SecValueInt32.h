#pragma once

#include "framework/model/SecValueBase.h"

namespace QMModel {

// A masked int32.
class SecValueInt32 final : public SecValueBase<std::int32_t, SecValueInt32> {
public:
    SecValueInt32()
        : SecValueInt32(0)
    {
    }
    // nDeploys: how many masked copies to keep, 1 or 4.
    explicit SecValueInt32(std::int32_t value, int nDeploys = 4)
        : SecValueBase(value, nDeploys)
    {
    }

    static std::deque<SecValueInt32> SingleArr(const std::vector<std::int32_t>& values) { return singles(values); }
    // Re-masks keeping the value.
    void RefreshCryptoMask() { remask(); }
};

} // namespace QMModel
