// Packaged atlas files are read as outside input: any text gives the pages and frames or fails with an error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/ui/AtlasLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        UI::AtlasLibrary::ParseIndex(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
