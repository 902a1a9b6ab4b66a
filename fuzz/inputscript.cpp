// The input script (--script) is outside input: any text must give a script or fail with an error naming the
// line.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        App::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.script");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
