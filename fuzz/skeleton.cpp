// Packaged skeletons are read as outside input: any text gives a skeleton or fails with an error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        Skeletal::SkeletonData::Parse("fuzz", std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
