#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/InputSource.h"

namespace App {

// Timed input for tests (`--script FILE`), one event a line, by frame number (the first frame is 1):
//
//     120 tap 700 380     a tap at (700, 380) in design coordinates (1440 x 760, origin top left):
//                         pressed in frame 120, released in frame 121
//     300 back            the back key in frame 300
//     400 tap @Start      a tap at the centre of the widget of the active object named "Start"; a path
//     410 tap @Popup/Ok   names its parents first, and runs to the end of the line, so that a name may hold
//                         spaces ("@List/Cell: 0/Button"). A name not found when the frame comes is logged as an error.
//     430 type "4321\n"   UTF-8 text typed into the focused text field, "\n" pressing Enter, with \" and \\ for
//                         a quote and a backslash; a field takes the focus as the tap's release comes (the
//                         frame after the tap's), so type from the frame after that. With no field focused
//                         when the frame comes, an error naming the script's line is logged
//     450 expect @Popup   the active object named so (a path as above) must be there when frame 450 comes;
//                         when it is not, an error naming the script's line is logged
//     500 shot town       with --shots DIR, frame 500 is written as DIR/town.png; nothing without it
//     play tutorial.txt   plays that script of the same folder from here: its frames count from this point, and
//                         every later line's frame is shifted by that script's length (its last frame), so a
//                         script keeps its own numbers after a first line that plays another
//
// Every error of a script's run starts with "Input script:", so a test fails a run on that alone.
// Blank lines and lines starting with '#' are skipped.
class InputScript final : public Engine::InputSource {
public:
    // Both throw std::runtime_error naming the file and line of the first malformed line.
    static InputScript Load(const std::filesystem::path& file);
    static InputScript Parse(std::string_view text, const std::string& origin);

    std::vector<Engine::InputEvent> Poll(long frame) override;
    // The names of the pictures to take of that frame once it has run.
    std::vector<std::string> ShotsOf(long frame) const;

    // The frame of the last line.
    long Length() const { return m_length; }

private:
    // `chain`: the files that are playing this one, to refuse a script that plays itself.
    static InputScript load(const std::filesystem::path& file, std::vector<std::filesystem::path>& chain);
    static InputScript parse(
        std::string_view text, const std::string& origin, std::vector<std::filesystem::path>& chain);
    // Adds every line of `other`, `offset` frames later.
    void append(const InputScript& other, long offset);

    // A line that names an object, kept with where it stands for the error that names it.
    struct NamedLine {
        std::string path;
        std::string line;
    };

    // The tap at the centre of the named object's widget; none (after logging why) when there is none.
    static std::optional<Engine::Vector2> centreOf(const NamedLine& tap);

    // Typed text and Enter keys, with the line they come from.
    std::multimap<long, std::pair<std::vector<Engine::InputEvent>, std::string>> m_typing;
    std::multimap<long, Engine::InputEvent> m_events;
    std::multimap<long, NamedLine> m_namedTaps;
    std::multimap<long, NamedLine> m_expectations;
    std::multimap<long, std::string> m_shots;
    long m_length = 0;
};

} // namespace App
