#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/InputSource.h"

namespace App {

// Timed input for tests (`--script FILE`), one event a line, by frame number (the first frame is 1):
//
//     120 tap 700 380     a tap at (700, 380) in design coordinates (1440 x 760, origin top left):
//                         pressed in frame 120, released in frame 121
//     300 back            the back key in frame 300
//     400 tap @Start      a tap at the centre of the widget of the active object named "Start"; a path
//     410 tap @Popup/Ok   names its parents first. A name not found when the frame comes is logged as an error.
//
// Blank lines and lines starting with '#' are skipped.
class InputScript final : public Engine::InputSource {
public:
    // Both throw std::runtime_error naming the file and line of the first malformed line.
    static InputScript Load(const std::filesystem::path& file);
    static InputScript Parse(std::string_view text, const std::string& origin);

    std::vector<Engine::InputEvent> Poll(long frame) override;

private:
    // The tap at the centre of the named object's widget; none (after logging why) when there is none.
    static std::optional<Engine::Vector2> centreOf(const std::string& path);

    std::multimap<long, Engine::InputEvent> m_events;
    std::multimap<long, std::string> m_namedTaps;
};

} // namespace App
