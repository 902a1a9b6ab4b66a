// The game server's clock comes from the sign-in reply's "time", any whole number a reply may carry: the clock
// refuses it or answers its dates without overflowing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/EngineLoop.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/time/Clock.h"
#include "shell/NetworkTime.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The clock counts the engine's real time since start.
    static Engine::EngineLoop engine(Platform::Clock::Instance(), std::make_unique<Engine::HeadlessDisplay>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int64_t seconds = 0;
    std::memcpy(&seconds, data, size < sizeof seconds ? size : sizeof seconds);
    try {
        NetworkTime time(seconds);
        time.Current();
        time.RemainSecondForNextDay();
        time.YearMonthDayToNumber();
        time.CurrentSecond();
    } catch (const std::out_of_range&) {
    }
    return 0;
}
