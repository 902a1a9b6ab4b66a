#pragma once

#include "framework/view/ViewableObject.h"

namespace QMViewController {

// A still view object of the landscape; nothing makes one yet.
class LandscapeUnit : public ViewableObject {
public:
    explicit LandscapeUnit(const QMModel::Exterior& exterior)
        : ViewableObject(exterior)
    {
        makeDirty();
        setExterior();
    }
};

} // namespace QMViewController
