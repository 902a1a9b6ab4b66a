#pragma once

#include <cstdint>

namespace QMViewController {

// An item of a recycling list; list views derive their items from it.
class IReuseCellData {
public:
    virtual ~IReuseCellData() = default;

    // The item's place in the list when it was added; kept when other items are removed.
    std::int32_t Index() const { return m_index; }
    void SetIndex(std::int32_t index) { m_index = index; }

private:
    std::int32_t m_index = 0;
};

} // namespace QMViewController
