/*
 * Checks how script text becomes input events, screenshot names and log messages. Parse and Load
 * turn the text into lines held by frame, and throw for a malformed one with its file and line.
 * Poll then hands out the events of one frame, and ShotsOf the shots. Objects and the focused
 * field are looked up only when Poll reaches the line's frame, so a missing one is logged under
 * "Input script:" and gives no event instead of throwing. The tests that need objects build them
 * in a UiHarness and read those messages through a LogCapture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "app/InputScript.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiHarness.h"

using App::InputScript;
using Kind = Engine::InputEvent::Kind;

namespace {

std::filesystem::path write(const TestSupport::TempDir& dir, const std::string& name, const std::string& text)
{
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(dir / name) << text;
    return dir / name;
}

} // namespace

TEST(InputScript, TurnsLinesIntoEventsOfTheirFrame)
{
    // The comment and the empty line give no events, and spaces around a line or between its words
    // do not matter. The tap at 0 760 lies on the very edge and is still accepted.
    InputScript script = InputScript::Parse("# a comment\n"
                                            "\n"
                                            "120 tap 700 380\n"
                                            "  300   back  \n"
                                            "300 tap 0 760\n"
                                            "400 shot yes_or-no1\n",
        "s.txt");
    const auto tap = script.Poll(120);
    // One tap line gives two events, a press and a release, both in the poll of its own frame.
    ASSERT_EQ(tap.size(), 2u);
    EXPECT_EQ(tap[0].kind, Kind::TouchDown);
    EXPECT_EQ(tap[1].kind, Kind::TouchUp);
    EXPECT_EQ(tap[1].position, (Engine::Vector2{700, 380}));
    const auto later = script.Poll(300);
    // Three events come from two lines: the back key, then the press and release of the tap.
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(later[0].kind, Kind::Back) << "events of one frame keep their order";
    // Nothing is left over for the next frame, since the release already came with the press at
    // 120.
    EXPECT_TRUE(script.Poll(121).empty());
    EXPECT_TRUE(script.Poll(400).empty()) << "a shot is no input";
    EXPECT_EQ(script.ShotsOf(400), std::vector<std::string>{"yes_or-no1"});
    EXPECT_TRUE(script.ShotsOf(300).empty());
}

TEST(InputScript, NamesTheFileAndLineOfAMalformedLine)
{
    // In order: no frame number, a zero, a negative and a half-numeric frame, x past the right
    // edge, y above the top, a missing and a non-numeric coordinate, a surplus word, an unknown
    // command, a shot without a name, and one whose name would leave the folder.
    for (const char* line : {"tap 1 2", "0 back", "-3 back", "12x back", "10 tap 1441 5", "10 tap 5 -1", "10 tap 5",
             "10 tap a b", "10 back now", "10 swipe 1 2", "10 shot", "10 shot ../up"}) {
        try {
            InputScript::Parse(std::string("5 back\n") + line + "\n", "s.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::runtime_error& e) {
            // Searching backwards from position 0 can only match at the start, so this asks
            // whether the message begins with the file and line.
            EXPECT_EQ(std::string(e.what()).rfind("s.txt:2: ", 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(InputScript::Load("/nonexistent/script.txt"), std::runtime_error);
}

TEST(InputScript, ANamedTapHitsTheCentreOfThatActiveObjectsWidgetOrLogsWhyNot)
{
    TestSupport::UiHarness ui;
    TestSupport::LogCapture log;
    Engine::GameObject& popup = ui.Object("Popup");
    Engine::GameObject& ok = ui.Object("Ok", &popup);
    ok.GetTransform().SetLocalPosition({100, 50, 0});
    ok.AddComponent<UI::Widget>().SetDimensions(40, 20);
    // The same name elsewhere: only the path picks this one.
    Engine::GameObject& other = ui.Object("Ok");
    // Placed well away from the first "Ok", so that a tap resolved by the last name alone could
    // land in the wrong place and show up in the position below.
    other.GetTransform().SetLocalPosition({-300, 0, 0});
    other.AddComponent<UI::Widget>().SetDimensions(10, 10);
    ui.Object("Bare");
    ui.Object("Hidden").SetActive(false);

    // The paths are all well formed, so parsing succeeds even for objects that do not exist; each
    // failure has to wait for its frame.
    InputScript script
        = InputScript::Parse("5 tap @Popup/Ok\n6 tap @Missing\n7 tap @Bare\n8 tap @Hidden\n9 tap @Other/Ok\n", "s.txt");
    const auto tap = script.Poll(5);
    ASSERT_EQ(tap.size(), 2u);
    EXPECT_EQ(tap[0].kind, Kind::TouchDown);
    // Widget space has its origin mid-screen with y up; the script's taps count from the top left.
    EXPECT_EQ(tap[1].position, (Engine::Vector2{720 + 100, 380 - 50}));
    for (long frame : {6L, 7L, 8L, 9L}) {
        EXPECT_TRUE(script.Poll(frame).empty()) << frame;
    }
    EXPECT_TRUE(log.Contains("Input script: s.txt:2: no active object 'Missing' to tap"));
    EXPECT_TRUE(log.Contains("Input script: s.txt:3: 'Bare' has no widget to tap"));
    EXPECT_TRUE(log.Contains("Input script: s.txt:4: no active object 'Hidden' to tap"));
    // An "Ok" does exist at the top and under Popup, but not under an "Other", so the whole path
    // has to match.
    EXPECT_TRUE(log.Contains("Input script: s.txt:5: no active object 'Other/Ok' to tap"));
    // An empty path or an empty part of one is an error of the text itself and throws while
    // parsing, unlike a well-formed path that finds nothing.
    for (const char* bad :
        {"1 tap @", "1 tap @/Ok", "1 tap @Popup/", "1 tap @a//b", "1 expect @", "1 expect Ok", "1 expect @Ok/ "}) {
        EXPECT_THROW(InputScript::Parse(bad, "s.txt"), std::runtime_error) << bad;
    }
}

// An expectation checks the objects as its frame comes, taps nothing, and names its own line when it fails.
TEST(InputScript, AnExpectationLogsItsLineWhenTheNamedObjectIsNotActive)
{
    TestSupport::UiHarness ui;
    TestSupport::LogCapture log;
    Engine::GameObject& popup = ui.Object("Popup");
    ui.Object("Body", &popup);
    ui.Object("Closed").SetActive(false);
    // The name holds a colon and a space, so the path has to run to the end of the line and not
    // stop at the first blank. Its script line also ends in two spaces, which must not count as
    // part of the name.
    ui.Object("Cell: 0", &ui.Object("Grid"));

    InputScript script = InputScript::Parse("# what the popup shows\n"
                                            "5 expect @Popup/Body\n"
                                            "5 expect @Popup\n"
                                            "5 expect @Grid/Cell: 0  \n"
                                            "6 expect @Closed\n"
                                            "7 expect @Body/Popup\n",
        "s.txt");
    EXPECT_TRUE(script.Poll(5).empty());
    EXPECT_FALSE(log.Contains("Input script:")) << "all three are there, a name with spaces too";
    EXPECT_TRUE(script.Poll(6).empty());
    EXPECT_TRUE(log.Contains("Input script: s.txt:5: no active object 'Closed' as expected"));
    // Both objects exist and are active, but the path names them child first, so it finds nothing.
    script.Poll(7);
    EXPECT_TRUE(log.Contains("Input script: s.txt:6: no active object 'Body/Popup' as expected"));
}

// A type line's text goes to the focused field as typed text, each "\n" an Enter; with no field focused, the line
// is named in an error.
TEST(InputScript, ATypeLineTypesIntoTheFocusedFieldOrLogsWhyNot)
{
    TestSupport::UiHarness ui;
    TestSupport::LogCapture log;
    auto& field = ui.Object("Field").AddComponent<UI::TextField>();
    // Once C++ has read its own escapes, the second line reads 6 type "a \"b\\\nc\n". The script's
    // escapes then give the text a "b\, an Enter, the text c and another Enter, which are the four
    // events expected below.
    InputScript script = InputScript::Parse("5 type \"暗号\"\n6 type \"a \\\"b\\\\\\nc\\n\"  \n", "s.txt");
    EXPECT_TRUE(script.Poll(5).empty());
    // The missing focus shows only at frame 5, when the line is played; the script itself parsed
    // without an error.
    EXPECT_TRUE(log.Contains("Input script: s.txt:1: no focused text field to type into"));

    ui.Tap(0, 0);
    // Frame 6 proves nothing unless the tap gave the field the focus, so the test stops here if it
    // did not.
    ASSERT_TRUE(field.IsFocused());
    const auto typed = script.Poll(6);
    ASSERT_EQ(typed.size(), 4u);
    EXPECT_EQ(typed[0].kind, Kind::Text);
    EXPECT_EQ(typed[0].text, "a \"b\\");
    EXPECT_EQ(typed[1].kind, Kind::Edit);
    EXPECT_EQ(typed[1].edit, Engine::InputEvent::EditKey::Submit);
    EXPECT_EQ(typed[2].text, "c");
    EXPECT_EQ(typed[3].edit, Engine::InputEvent::EditKey::Submit);

    // In order: no text, text without quotes, no closing quote, a bare quote inside, an unknown
    // escape, a closing quote that is itself escaped, and a byte that can never occur in UTF-8.
    for (const char* bad : {"1 type", "1 type abc", "1 type \"ab", "1 type \"a\"b\"", "1 type \"a\\tb\"",
             "1 type \"a\\\"", "1 type \"\xff\""}) {
        EXPECT_THROW(InputScript::Parse(bad, "s.txt"), std::runtime_error) << bad;
    }
}

TEST(InputScript, APlayLinePlaysAnotherScriptAndShiftsTheLaterLinesByItsLength)
{
    const TestSupport::TempDir dir;
    std::ofstream(dir / "prefix.txt") << "# two taps, the last at 200\n10 tap 1 1\n200 back\n";
    std::ofstream(dir / "broken.txt") << "5 back\n6 wave\n";
    std::ofstream(dir / "self.txt") << "play self.txt\n";
    std::ofstream(dir / "ring.txt") << "play main.txt\n";
    // The last line of prefix.txt is at 200, so that is its length. The lines after the play line
    // move by it: 5 becomes 205 and the shot at 40 becomes 240, which is also the length of the
    // whole.
    const InputScript script = InputScript::Load(write(dir, "main.txt", "play prefix.txt\n5 back\n40 shot after\n"));
    EXPECT_EQ(script.Length(), 240);
    InputScript played = script;
    EXPECT_EQ(played.Poll(10).size(), 2u) << "the played script's own frames";
    EXPECT_EQ(played.Poll(200).size(), 1u);
    EXPECT_EQ(played.Poll(205).size(), 1u) << "a later line comes its frame after the played script";
    // The back line has moved to 205 and must not also be played at its written frame.
    EXPECT_TRUE(played.Poll(5).empty());
    EXPECT_EQ(played.ShotsOf(240), std::vector<std::string>{"after"});

    // Each call writes main.txt afresh. A script that loads gives "accepted", which holds none of
    // the texts searched for, so the check fails readably.
    const auto error = [&dir](const std::string& text) {
        try {
            InputScript::Load(write(dir, "main.txt", text));
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    EXPECT_NE(error("play broken.txt\n").find("broken.txt:2: "), std::string::npos) << "the played file's line";
    // A name that climbs out of the folder is an error of the play line, so main.txt and its
    // second line are named.
    EXPECT_NE(error("1 back\nplay ../prefix.txt\n").find("main.txt:2: "), std::string::npos);
    EXPECT_NE(error("play self.txt\n").find("plays itself"), std::string::npos);
    // A loop over two files: main.txt plays ring.txt, which plays main.txt again.
    EXPECT_NE(error("play ring.txt\n").find("plays itself"), std::string::npos);
    EXPECT_NE(error("play missing.txt\n").find("Could not read"), std::string::npos);
}
