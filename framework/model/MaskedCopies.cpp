#include "framework/model/MaskedCopies.h"

#include <random>

namespace QMModel {

std::uint64_t DrawMask()
{
    // splitmix64: cheap, and good enough to keep values from standing plain in memory.
    thread_local std::uint64_t state = (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace QMModel
