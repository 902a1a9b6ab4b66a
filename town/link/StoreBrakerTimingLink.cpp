/*
 * Forwards the framework's timing reset to the store-breaking model's single instance.
 */
#include "town/link/StoreBrakerTimingLink.h"

#include "town/StoreBrakerModel.h"

namespace Model {

void StoreBrakerTimingLink::ResetTiming()
{
    StoreBrakerModel::Instance().ResetTiming();
}

} // namespace Model
