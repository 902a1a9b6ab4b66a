#pragma once

#include <functional>

#include "framework/model/SecValueBase.h"

namespace QMModel {

// A masked int64 that may tell a listener of every Add and Sub.
class SecValueInt64 final : public SecValueBase<std::int64_t, SecValueInt64> {
public:
    // Called after the value changed, with the holder and the amount added or subtracted.
    using Listener = std::function<void(SecValueInt64&, std::int64_t)>;

    SecValueInt64()
        : SecValueInt64(0)
    {
    }
    // nDeploys: how many masked copies to keep, 1 or 4.
    explicit SecValueInt64(std::int64_t value, int nDeploys = 4)
        : SecValueBase(value, nDeploys)
    {
    }

    static std::deque<SecValueInt64> SingleArr(const std::vector<std::int64_t>& values) { return singles(values); }
    // Re-masks keeping the value.
    void RefreshCryptoMask() { remask(); }

    // Each replaces the earlier listener; setting Value calls neither. Clones have none.
    void SetAddCallback(Listener listener) { m_addListener = std::move(listener); }
    void SetSubCallback(Listener listener) { m_subListener = std::move(listener); }

    void Add(std::int64_t rhs)
    {
        SecValueBase::Add(rhs);
        if (m_addListener) {
            m_addListener(*this, rhs);
        }
    }
    void Sub(std::int64_t rhs)
    {
        SecValueBase::Sub(rhs);
        if (m_subListener) {
            m_subListener(*this, rhs);
        }
    }

private:
    Listener m_addListener;
    Listener m_subListener;
};

} // namespace QMModel
