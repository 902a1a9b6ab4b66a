/*
 * Turns the argument list into a GameOptions value in one pass from left to right, and holds the
 * help text. Numbers are read with from_chars and must use up their whole text, so "10x" is
 * refused. A bad argument throws, and no half-filled result gets out. When an option is repeated
 * its last value wins, except that --set collects its values.
 */
#include "app/GameOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace App {
namespace {

// The longest run whose frames can be counted: Engine::Time::FrameCount is a long.
constexpr double MaxFrames = static_cast<double>(std::numeric_limits<long>::max());

// A positive number of things `framesEach` frames long, whose frames can be counted.
template <typename T> T count(const std::string& option, const std::string& text, double framesEach)
{
    const auto tooLarge
        = [&] { return std::invalid_argument(option + " " + text + " is too large to count the frames of the run"); };
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Even when the number is out of range, end points past it. So "1e999" is whole and reported
    // as too large, while "1e999x" is reported as not a number.
    const bool whole = end == text.data() + text.size();
    // Out of range also means too close to zero for a double.
    if (error == std::errc::result_out_of_range && whole && std::strtod(text.c_str(), nullptr) > 1) {
        throw tooLarge();
    }
    // from_chars reads "nan" and "inf" for a double. NaN fails the negated comparison, and
    // isfinite stops infinity.
    if (error != std::errc() || !whole || !(value > 0) || !std::isfinite(double(value))) {
        throw std::invalid_argument(option + " needs a positive number, got '" + text + "'");
    }
    // Ten seconds at 60 frames each count as 600. The comparison is strict because the limit can
    // round up as a double: a 64-bit long's maximum becomes 2^63, which no longer fits a long.
    if (!(double(value) * framesEach < MaxFrames)) {
        throw tooLarge();
    }
    return value;
}

// Any 32-bit unsigned number, 0 included.
std::uint32_t seedNumber(const std::string& option, const std::string& text)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An unsigned from_chars takes no minus sign, so "-1" is refused rather than wrapped round,
    // and 4294967296 is out of range.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument(option + " needs a whole number from 0 to 4294967295, got '" + text + "'");
    }
    return value;
}

} // namespace

GameOptions GameOptions::Parse(const std::vector<std::string>& args)
{
    GameOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps i on to the value, so the loop does not read it as an option; call it once per
        // option. The next argument is taken whatever it looks like: "--script --headless" names a
        // script "--headless". The reference arg still names the option afterwards, for the error
        // messages.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(arg + " needs a value");
            }
            return args[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            o.frames = count<long>(arg, value(), 1);
        } else if (arg == "--seconds") {
            o.seconds = count<double>(arg, value(), HeadlessFramesPerSecond);
        } else if (arg == "--data-dir") {
            o.dataDir = value();
        } else if (arg == "--config") {
            o.configFile = value();
        } else if (arg == "--set") {
            o.settings.push_back(value());
        } else if (arg == "--screenshot") {
            o.screenshot = value();
        } else if (arg == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (arg == "--script") {
            o.script = value();
        } else if (arg == "--shots") {
            o.shots = value();
        } else if (arg == "--seed") {
            o.seed = seedNumber(arg, value());
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else {
            throw std::invalid_argument("Unknown option " + arg);
        }
    }
    return o;
}

const char* GameOptions::Usage()
{
    return "Usage: valorkeep [options]\n"
           "  --headless            run without a window or audio; each frame is exactly 1/60 s\n"
           "  --frames N            run N frames, then quit\n"
           "  --seconds S           run S seconds of game time, then quit\n"
           "  --data-dir DIR        private data folder (saves, preferences, log)\n"
           "  --config FILE         settings file merged over the built-in settings\n"
           "  --set key=value       override one setting (repeatable)\n"
           "  --screenshot FILE     write the last frame as PNG\n"
           "  --draw-every-frame    headless: draw every frame, not only the one a screenshot shows\n"
           "  --script FILE         timed input by frame number (taps, back key)\n"
           "  --shots DIR           write the script's shot frames as DIR/<name>.png\n"
           "  --seed N              seed of the game's random numbers (headless runs default to a fixed one)\n";
}

} // namespace App
