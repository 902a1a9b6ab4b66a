#pragma once

namespace QMModel {

// The description a view object is built with; it carries nothing yet.
class Exterior {
public:
    Exterior() = default;
};

} // namespace QMModel
