#pragma once

#include <functional>

namespace QMModel {

// Runs an action again while it throws.
class TrySafe {
public:
    // True at the first run that completes, false after 5 runs that all threw; no exception leaves it.
    static bool Try(const std::function<void()>& action);
};

} // namespace QMModel
