#pragma once

#include "framework/model/Generator.h"

namespace Model {

// The hero factory's extension point; heroes are made elsewhere, so it is not implemented.
class HeroGenerator final : public QMModel::Generator {
public:
    // Throws std::logic_error("not implemented").
    QMViewController::ViewableObject* createIfNeed() override;
};

} // namespace Model
