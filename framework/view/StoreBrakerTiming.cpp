/*
 * Keeps one process-wide callback in a function-local static, which SetHandler replaces and
 * ResetTiming calls when it is not empty.
 */
#include "framework/view/StoreBrakerTiming.h"

#include <utility>

namespace QMViewController {
namespace {

StoreBrakerTiming::Handler& handler()
{
    static StoreBrakerTiming::Handler installed;
    return installed;
}

} // namespace

void StoreBrakerTiming::SetHandler(Handler newHandler)
{
    handler() = std::move(newHandler);
}

void StoreBrakerTiming::ResetTiming()
{
    if (handler()) {
        handler()();
    }
}

} // namespace QMViewController
