// A time server's reply is outside input: any datagram gives a time or a reason it is not usable.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "framework/model/NTPClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string why;
    if (!QMModel::NTPClient::TransmitTime(std::span(data, size), why) && why.empty()) {
        __builtin_trap();
    }
    return 0;
}
