#pragma once

#include "framework/view/ViewableObject.h"

namespace QMViewController {

// A moving view object; nothing makes one yet.
class MovableUnit : public ViewableObject {
public:
    explicit MovableUnit(const QMModel::Exterior& exterior)
        : ViewableObject(exterior)
    {
        makeDirty();
        setExterior();
    }
};

} // namespace QMViewController
