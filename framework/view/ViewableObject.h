#pragma once

#include "framework/model/Exterior.h"
#include "framework/view/ViewObjectBase.h"

namespace QMViewController {

// A view object built from an exterior description; applying a changed exterior is left to subclasses.
class ViewableObject : public ViewObjectBase {
public:
    explicit ViewableObject(const QMModel::Exterior& exterior);

    void markChanged() { m_isExteriorChanged = true; }
    // Clears the change mark; throws std::logic_error("Not implemented") when it was set.
    virtual void setExterior();

protected:
    QMModel::Exterior m_modelExterior;
    bool m_isExteriorChanged = false;
};

} // namespace QMViewController
