/*
 * Reads a text script into tables keyed by frame number and plays it back as input events and
 * picture names. Parsing is strict and throws with the origin and line number, while playback logs
 * what it cannot do and goes on. A play line loads another script through the same parser and
 * merges it, moved behind the scripts played before it. Object names stay text until Poll reaches
 * their frame, since only then must the objects exist.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/Widget.h"
#include "platform/display/DesignSize.h"
#include "platform/log/Log.h"

namespace App {
namespace {

// Takes the text only if all of it is the number: "12a", an empty text and a leading space or plus
// sign give nullopt.
template <typename T> std::optional<T> number(const std::string& text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Both ends count as inside: with a limit of 1440, 0 and 1440 pass and 1440.5 does not. NaN fails
// the comparisons too.
std::optional<float> coordinate(const std::string& text, int limit)
{
    const auto value = number<float>(text);
    return value && *value >= 0 && *value <= static_cast<float>(limit) ? value : std::nullopt;
}

// The events of a type line's quoted text (`quoted` holds its quotes): text, and Enter for each "\n"; none when
// the text is not one quoted, well-escaped UTF-8 string.
std::optional<std::vector<Engine::InputEvent>> typedEvents(std::string_view quoted)
{
    // A lone quote both starts and ends with a quote, so without the size test it would pass as an
    // empty text.
    if (quoted.size() < 2 || !quoted.starts_with('"') || !quoted.ends_with('"')) {
        return std::nullopt;
    }
    std::vector<Engine::InputEvent> events;
    std::string text;
    // Moves the collected text into an event and leaves it empty for the next piece. Typing ab\ncd
    // gives the text "ab", a Submit and the text "cd"; two \n in a row give two Submits with no
    // empty text between them.
    const auto flushText = [&] {
        if (!text.empty()) {
            events.push_back({.kind = Engine::InputEvent::Kind::Text, .text = std::exchange(text, {})});
        }
    };
    const std::string_view inside = quoted.substr(1, quoted.size() - 2);
    for (std::size_t i = 0; i < inside.size(); ++i) {
        // Escaped quotes are used up further down, so a quote met here is a bare one, as in "a"
        // "b".
        if (inside[i] == '"') {
            return std::nullopt;
        }
        if (inside[i] != '\\') {
            text += inside[i];
            continue;
        }
        // A backslash at the very end has nothing after it; it reads as '\0' and is refused like
        // an unknown escape.
        const char escaped = ++i < inside.size() ? inside[i] : '\0';
        if (escaped == 'n') {
            flushText();
            events.push_back({.kind = Engine::InputEvent::Kind::Edit, .edit = Engine::InputEvent::EditKey::Submit});
        } else if (escaped == '"' || escaped == '\\') {
            text += escaped;
        } else {
            return std::nullopt;
        }
    }
    flushText();
    // A replacement character the script really contains takes three bytes in UTF-8, so it passes.
    for (const Engine::InputEvent& event : events) {
        for (const UI::Utf8Char& c : UI::DecodeUtf8(event.text)) {
            // Broken bytes decode to a one-byte replacement character.
            if (c.codePoint == 0xFFFD && c.bytes.size() == 1) {
                return std::nullopt;
            }
        }
    }
    return events;
}

// The active object at `path` (parents first, separated by '/'), or null.
Engine::GameObject* findActive(const std::string& path)
{
    std::vector<std::string> names;
    // The <= lets the last name through: "A/B" gives "A" from 0, "B" from 2, and ends with start
    // at 4.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    // Compares from the object upwards, last name first. Each name must be the direct parent of
    // the next, but the path may start at any depth: "Panel/Button" fits a Panel that has parents
    // of its own. Running out of parents before names is no match.
    const auto matches = [&names](const Engine::GameObject& object) {
        const Engine::Transform* at = &object.GetTransform();
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            if (at == nullptr || at->Owner().Name() != *name) {
                return false;
            }
            at = at->Parent();
        }
        return true;
    };
    // The first active match wins, so objects sharing a name need a longer path to tell them
    // apart. Inactive ones do not get in the way.
    for (Engine::GameObject* object : Engine::SceneManager::LoadedObjects()) {
        if (object->ActiveInHierarchy() && matches(*object)) {
            return object;
        }
    }
    return nullptr;
}

} // namespace

InputScript InputScript::Load(const std::filesystem::path& file)
{
    std::vector<std::filesystem::path> chain;
    return load(file, chain);
}

// The origin is more than a label for messages: play lines look for their scripts in its folder.
InputScript InputScript::Parse(std::string_view text, const std::string& origin)
{
    std::vector<std::filesystem::path> chain;
    return parse(text, origin, chain);
}

// The file's path becomes the origin, so a played script reports errors under its own name. The
// chain is only passed on; parse adds to it and takes from it.
InputScript InputScript::load(const std::filesystem::path& file, std::vector<std::filesystem::path>& chain)
{
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("Could not read input script " + file.string());
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text, file.string(), chain);
}

// Copies the other script's entries, moved by offset: with an offset of 100, its frame 5 becomes
// 105. A new table needs a line here, or a played script would lose those entries.
void InputScript::append(const InputScript& other, long offset)
{
    const auto shifted = [offset](auto& into, const auto& from) {
        for (const auto& [frame, value] : from) {
            into.emplace(frame + offset, value);
        }
    };
    shifted(m_typing, other.m_typing);
    shifted(m_events, other.m_events);
    shifted(m_namedTaps, other.m_namedTaps);
    shifted(m_expectations, other.m_expectations);
    shifted(m_shots, other.m_shots);
    m_length = std::max(m_length, offset + other.m_length);
}

InputScript InputScript::parse(
    std::string_view text, const std::string& origin, std::vector<std::filesystem::path>& chain)
{
    InputScript script;
    // The frames the scripts played so far take: later lines come after them.
    long offset = 0;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
        std::istringstream words(line);
        // Splitting at white space also drops a '\r' at the line's end; the branches that read the
        // raw line trim it themselves. Skipped lines still count, so reported line numbers match
        // the file.
        const std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
        if (w.empty() || w[0].starts_with('#')) {
            continue;
        }
        const auto fail = [&](const std::string& why) {
            return std::runtime_error(origin + ":" + std::to_string(lineNumber) + ": " + why);
        };
        if (w[0] == "play") {
            // A script of the same folder, named without a folder.
            if (w.size() != 2 || w[1].find('/') != std::string::npos || w[1] == "." || w[1] == "..") {
                throw fail("a play line needs one script name of the same folder: 'play <name>'");
            }
            const std::filesystem::path file = std::filesystem::path(origin).parent_path() / w[1];
            // The chain holds the scripts that led here, not this one, so the origin is compared
            // separately. If A plays B and B plays A, B finds A in the chain. Playing one script
            // twice in a row is fine, as it has left the chain by then.
            if (std::find(chain.begin(), chain.end(), file) != chain.end() || file == std::filesystem::path(origin)) {
                throw fail("'" + w[1] + "' plays itself");
            }
            chain.push_back(std::filesystem::path(origin));
            const InputScript played = load(file, chain);
            chain.pop_back();
            script.append(played, offset);
            // After played scripts of 100 and 50 frames, "20 back" lands on frame 170. This file's
            // own lines do not move the offset, so a play line after "300 back" does not wait for
            // frame 300.
            offset += played.m_length;
            continue;
        }
        const auto parsed = number<long>(w[0]);
        if (!parsed || *parsed < 1) {
            throw fail("a line starts with a frame number from 1 or 'play', got '" + w[0] + "'");
        }
        const long frame = *parsed + offset;
        // A line of any kind stretches the script, so one played for its shots lasts until the
        // last of them.
        script.m_length = std::max(script.m_length, frame);
        // Must come before the plain tap: "5 tap @Cell: 0" has four words too, and "@Cell:" would
        // be read as an x.
        if (w.size() >= 3 && (w[1] == "tap" || w[1] == "expect") && w[2].starts_with('@')) {
            // The rest of the line, so that a name may hold spaces, as the rows of a list do ("Cell: 0").
            const std::string rest = line.substr(line.find('@') + 1);
            // With nothing but blanks after the '@', npos + 1 wraps to 0 and leaves an empty path,
            // which is refused next.
            const std::string path = rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
            if (path.empty() || path.starts_with('/') || path.ends_with('/') || path.find("//") != std::string::npos) {
                throw fail("a name needs '@Name' or '@Parent/Child'");
            }
            // The place in the script is kept for Poll, which may have to report this line long
            // after parsing.
            NamedLine named{path, origin + ":" + std::to_string(lineNumber)};
            (w[1] == "tap" ? script.m_namedTaps : script.m_expectations).emplace(frame, std::move(named));
        } else if (w.size() >= 2 && w[1] == "type") {
            // The rest of the line after the word, spaces inside the quotes kept.
            const std::string rest = line.substr(line.find("type") + 4);
            const std::size_t start = rest.find_first_not_of(" \t");
            const std::string quoted
                = start == std::string::npos ? "" : rest.substr(start, rest.find_last_not_of(" \t\r") + 1 - start);
            auto events = typedEvents(quoted);
            // Two quotes with nothing between them are accepted: the list is empty, but Poll still
            // asks for a focused field.
            if (!events) {
                throw fail("a type line needs one quoted UTF-8 text, with only \\n, \\\" and \\\\ as escapes");
            }
            script.m_typing.emplace(frame, std::pair(std::move(*events), origin + ":" + std::to_string(lineNumber)));
        } else if (w.size() == 4 && w[1] == "tap") {
            const auto x = coordinate(w[2], Engine::DesignWidth);
            const auto y = coordinate(w[3], Engine::DesignHeight);
            if (!x || !y) {
                throw fail("a tap needs x in 0..1440 and y in 0..760");
            }
            // Down goes in before up, since both share a frame and Poll hands events out in the
            // table's order.
            script.m_events.emplace(frame, Engine::InputEvent{Engine::InputEvent::Kind::TouchDown, {*x, *y}});
            script.m_events.emplace(frame, Engine::InputEvent{Engine::InputEvent::Kind::TouchUp, {*x, *y}});
        } else if (w.size() == 3 && w[1] == "shot") {
            // The name becomes a file name with ".png" added, so without slashes and dots it
            // cannot pick another folder or ending.
            if (!std::all_of(w[2].begin(), w[2].end(),
                    [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; })) {
                throw fail("a shot's name is letters, digits, '_' and '-'");
            }
            script.m_shots.emplace(frame, w[2]);
        } else if (w.size() == 2 && w[1] == "back") {
            script.m_events.emplace(frame, Engine::InputEvent{Engine::InputEvent::Kind::Back});
        } else {
            throw fail(
                "expected '<frame> tap <x> <y>', '<frame> tap @Name', '<frame> expect @Name', '<frame> shot <name>' or "
                "'<frame> back'");
        }
    }
    return script;
}

// Within a frame the kinds have a fixed order, whatever their order in the script: expectations
// are checked first, then come plain taps and back keys, named taps and typing. Nothing is used
// up, so asking for a frame again looks its entries up again.
std::vector<Engine::InputEvent> InputScript::Poll(long frame)
{
    const auto [firstExpected, lastExpected] = m_expectations.equal_range(frame);
    // Checked before this frame's events are handed out, so the result of a tap can be expected on
    // a later frame at the earliest.
    for (auto it = firstExpected; it != lastExpected; ++it) {
        if (findActive(it->second.path) == nullptr) {
            Platform::Log::Error(
                "Input script: " + it->second.line + ": no active object '" + it->second.path + "' as expected");
        }
    }
    std::vector<Engine::InputEvent> events;
    const auto [first, last] = m_events.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        events.push_back(it->second);
    }
    const auto [firstNamed, lastNamed] = m_namedTaps.equal_range(frame);
    for (auto it = firstNamed; it != lastNamed; ++it) {
        // The object is looked up before any event of this frame takes effect. A tap on something
        // that another tap opens needs a later frame.
        if (const std::optional<Engine::Vector2> at = centreOf(it->second)) {
            events.push_back(Engine::InputEvent{Engine::InputEvent::Kind::TouchDown, *at});
            events.push_back(Engine::InputEvent{Engine::InputEvent::Kind::TouchUp, *at});
        }
    }
    const auto [firstTyped, lastTyped] = m_typing.equal_range(frame);
    for (auto it = firstTyped; it != lastTyped; ++it) {
        // Focus is read now as well: the tap that focuses the field must be on an earlier frame,
        // or this text is left out with an error.
        if (UI::TextField::Focused() == nullptr) {
            Platform::Log::Error("Input script: " + it->second.second + ": no focused text field to type into");
            continue;
        }
        events.insert(events.end(), it->second.first.begin(), it->second.first.end());
    }
    return events;
}

// Empty for a frame without shots. Several names on one frame are all returned.
std::vector<std::string> InputScript::ShotsOf(long frame) const
{
    std::vector<std::string> names;
    const auto [first, last] = m_shots.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        names.push_back(it->second);
    }
    return names;
}

std::optional<Engine::Vector2> InputScript::centreOf(const NamedLine& tap)
{
    const Engine::GameObject* object = findActive(tap.path);
    if (object == nullptr) {
        Platform::Log::Error("Input script: " + tap.line + ": no active object '" + tap.path + "' to tap");
        return std::nullopt;
    }
    if (const UI::Widget* widget = object->GetComponent<UI::Widget>()) {
        // The middle of the widget's area, turned into the canvas coordinates the events carry:
        // edges at 100 and 300 give 200 before the conversion.
        const UI::Rect area = widget->WorldRect();
        return UI::WorldToCanvas({(area.xMin + area.xMax) * 0.5f, (area.yMin + area.yMax) * 0.5f});
    }
    Platform::Log::Error("Input script: " + tap.line + ": '" + tap.path + "' has no widget to tap");
    return std::nullopt;
}

} // namespace App
