#pragma once

#include <functional>

namespace QMViewController {

// Player activity for the idle store-breaking clock. Buttons, scroll views and other touched views call
// ResetTiming; the town's store-breaking model installs the handler that restarts its clock. Without a
// handler the call does nothing. Main thread only.
class StoreBrakerTiming {
public:
    using Handler = std::function<void()>;

    // An empty handler removes the current one.
    static void SetHandler(Handler handler);
    static void ResetTiming();
};

} // namespace QMViewController
