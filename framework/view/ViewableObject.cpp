/*
 * Stores the exterior; construction runs this class's own setExterior(), not an override, and
 * passes because the change mark starts false.
 */
#include "framework/view/ViewableObject.h"

#include <stdexcept>

namespace QMViewController {

ViewableObject::ViewableObject(const QMModel::Exterior& exterior)
    : m_modelExterior(exterior)
{
    makeDirty();
    setExterior();
}

void ViewableObject::setExterior()
{
    if (m_isExteriorChanged) {
        m_isExteriorChanged = false;
        throw std::logic_error("Not implemented");
    }
}

} // namespace QMViewController
