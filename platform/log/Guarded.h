#pragma once

#include <string_view>
#include <utility>

namespace Engine {

// Logs the exception being handled as "<context> failed: <message>". Call it only inside a catch block.
void LogEscapedException(std::string_view context);

// Runs one hook, handler or service; what escapes it is logged and goes no further, so one faulty piece ends
// only itself and the frame goes on. Returns false when it failed.
template <typename Work> bool RunGuarded(std::string_view context, Work&& work)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        LogEscapedException(context);
        return false;
    }
}

} // namespace Engine
