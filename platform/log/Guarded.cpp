/*
 * Rethrows the exception being handled to find out its type, so one catch-all site can still log
 * the message.
 */
#include "platform/log/Guarded.h"

#include <exception>
#include <string>

#include "platform/log/Log.h"

namespace Engine {

void LogEscapedException(std::string_view context)
{
    std::string message;
    try {
        // Outside a catch block there is nothing to rethrow, and this would end the program
        // through std::terminate.
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown error";
    }
    Platform::Log::Error(std::string(context) + " failed: " + message);
}

} // namespace Engine
