// Packaged sounds are read as outside input: any bytes give a format or fail with an audio error.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio/Audio.h"
#include "platform/audio/WavInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const Platform::WavInfo info = Platform::WavInfo::Read(std::span(data, size));
        if (info.channels <= 0 || info.sampleRate <= 0 || info.frames < 0 || info.Seconds() < 0) {
            __builtin_trap();
        }
    } catch (const Platform::AudioError&) {
    }
    return 0;
}
