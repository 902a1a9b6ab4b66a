#pragma once

#include <memory>

#include "framework/view/IReuseCellData.h"
#include "engine/Component.h"

namespace QMViewController {

// A pooled cell of a recycling list: the grid binds it to whichever item its place shows now.
class UIReuseScrollViewCell : public Engine::Component {
public:
    // The bound item, or null.
    virtual IReuseCellData* Data() const { return m_data.get(); }
    virtual void Clear() { m_data.reset(); }
    // Redraws from the bound item.
    virtual void UpdateData() = 0;
    // Binds the item and draws it.
    virtual void UpdateData(std::shared_ptr<IReuseCellData> data)
    {
        m_data = std::move(data);
        UpdateData();
    }

private:
    std::shared_ptr<IReuseCellData> m_data;
};

} // namespace QMViewController
