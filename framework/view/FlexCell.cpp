/*
 * A cell shows either a bound item or one empty slot, and takes its slot size from the plane that
 * made it. Binding an item redraws at once, while setEmptySlot leaves the redraw to its caller.
 */
#include "framework/view/FlexCell.h"

#include <stdexcept>

#include "framework/view/FlexPlane.h"
#include "framework/view/OrientConcern.h"

namespace QMViewController {

const OrientConcern& FlexCell::Orient() const
{
    if (m_plane == nullptr) {
        throw std::logic_error("A slotted cell is used before its plane made it");
    }
    return m_plane->CellGuideOrientedSize();
}

void FlexCell::SetData(std::shared_ptr<FlexCellData> data)
{
    m_data = std::move(data);
    UpdateCell();
}

void FlexCell::setEmptySlot(std::int32_t slot)
{
    m_data.reset();
    m_curSlot = slot;
}

Engine::Vector2 FlexCell::RealSize() const
{
    return Orient().MultipleVector2(static_cast<float>(Slots()));
}

} // namespace QMViewController
