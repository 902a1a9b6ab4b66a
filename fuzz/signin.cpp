// The game server's sign-in reply is outside input: whatever object it holds, the reader answers with the values it
// could read and names the others, and never keeps an empty player id.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "framework/model/QMJson.h"
#include "platform/log/Log.h"
#include "shell/SignInReply.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Platform::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<QMModel::QMJson> reply;
    try {
        reply = QMModel::QMJson::ParseJson(text);
    } catch (const std::exception&) {
        return 0;
    }
    if (!reply) {
        return 0;
    }
    const Shell::SignInReply read = Shell::SignInReply::Read(*reply);
    if (read.Uuid && read.Uuid->empty()) {
        __builtin_trap();
    }
    return 0;
}
