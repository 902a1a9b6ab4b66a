/*
 * Reruns an action at once after a throw, so it must tolerate half-finished earlier runs.
 */
#include "framework/model/TrySafe.h"

namespace QMModel {

bool TrySafe::Try(const std::function<void()>& action)
{
    for (int run = 0; run < 5; ++run) {
        try {
            action();
            return true;
        } catch (...) {
        }
    }
    return false;
}

} // namespace QMModel
