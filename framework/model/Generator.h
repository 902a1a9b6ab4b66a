#pragma once

namespace QMViewController {
class ViewableObject;
} // namespace QMViewController

namespace QMModel {

// A factory of view objects. The scene owns what it makes.
class Generator {
public:
    virtual ~Generator() = default;
    virtual QMViewController::ViewableObject* createIfNeed() = 0;
};

} // namespace QMModel
