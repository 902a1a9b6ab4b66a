/*
 * Checks how the design canvas is fitted to an output, and that the headless and the window
 * display both show what is drawn. The drawing tests paint a known shape, save a screenshot and
 * read single pixels back from the file. The window tests select SDL's dummy video driver before
 * they create a display, then push SDL events and read what PumpEvents makes of them. Both kinds
 * of display are given the same red square, so the same pixel is expected from either.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/DesignSize.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/display/Letterbox.h"
#include "platform/display/SdlDisplay.h"
#include "platform/graphics/ImagePixels.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"

namespace {

using Rgba = std::array<int, 4>;

// If the file cannot be read, the failure is recorded and four zeros come back, which match
// neither the opaque square nor the opaque clear colour.
Rgba pixelOf(const std::filesystem::path& png, int x, int y)
{
    const TestSupport::Screenshot picture(png);
    if (!picture.Loaded()) {
        ADD_FAILURE() << "cannot read " << png;
        return {};
    }
    return picture.At(x, y);
}

// Paints a red square at (100, 100) of 10 x 10.
void redSquare(Platform::Canvas& canvas)
{
    // Covers pixels 100 to 109 both ways, so the tests probe its middle at (105, 105) and find
    // bare canvas near the corner.
    canvas.FillRect({100, 100, 10, 10}, {255, 0, 0, 255});
}

} // namespace

TEST(Letterbox, FitsTheDesignCanvasCentredWithBars)
{
    struct Case {
        int outputWidth, outputHeight;
        Engine::Letterbox expected;
    };
    // The design canvas is 1440 x 760. An output 1920 wide leaves 480 spare columns, 240 on each
    // side; one 1000 high leaves 240 spare rows, 120 above and below. At 720 x 380 the canvas is
    // halved without bars.
    for (const Case& c : {Case{1440, 760, {0, 0, 1440, 760}}, Case{720, 380, {0, 0, 720, 380}},
             Case{1920, 760, {240, 0, 1440, 760}}, Case{1440, 1000, {0, 120, 1440, 760}}}) {
        const auto box = Engine::Letterbox::Fit(c.outputWidth, c.outputHeight);
        EXPECT_EQ(std::tie(box.x, box.y, box.width, box.height),
            std::tie(c.expected.x, c.expected.y, c.expected.width, c.expected.height))
            << c.outputWidth << " x " << c.outputHeight;
        // The box's corners must map exactly to the design's corners whatever the scale. For the
        // 1920-wide output, (240, 0) gives (0, 0) and (1680, 760) gives (1440, 760).
        EXPECT_EQ(box.ToDesign(static_cast<float>(box.x), static_cast<float>(box.y)), (Engine::Vector2{0, 0}));
        EXPECT_EQ(box.ToDesign(static_cast<float>(box.x + box.width), static_cast<float>(box.y + box.height)),
            (Engine::Vector2{1440, 760}));
    }
}

// Headless, the drawers run for the frames somebody sees: every frame when asked to, else the frame announced
// as shown, else the last one when its screenshot is taken.
TEST(HeadlessDisplay, DrawsTheFrameAScreenshotShowsOverTheClearColour)
{
    using Drawing = Engine::HeadlessDisplay::Drawing;
    struct Case {
        Drawing drawing;
        bool announced;
        int runsInFrame;
    };
    for (const Case& c :
        {Case{Drawing::EveryFrame, false, 1}, Case{Drawing::WhenShown, true, 1}, Case{Drawing::WhenShown, false, 0}}) {
        SCOPED_TRACE(c.announced ? "announced" : "not announced");
        const TestSupport::TempDir dir;
        Engine::HeadlessDisplay display(c.drawing);
        int runs = 0;
        const std::vector<Engine::Display::Drawer> counted{[&runs](Platform::Canvas& canvas) {
            ++runs;
            redSquare(canvas);
        }};
        if (c.announced) {
            display.ShowNextFrame();
        }
        display.DrawFrame(counted);
        EXPECT_EQ(runs, c.runsInFrame);
        display.SaveScreenshot(dir / "frame.png", counted);
        // Holds in all three cases: a frame already drawn is reused for the screenshot, and one
        // that was skipped is drawn now, for the first time.
        EXPECT_EQ(runs, 1) << "a frame is drawn once, in the frame or for its screenshot";
        EXPECT_EQ(pixelOf(dir / "frame.png", 105, 105), (Rgba{255, 0, 0, 255}));
        // Taken as the reference for the empty frame below, so the test does not depend on the
        // exact clear colour.
        const Rgba clear = pixelOf(dir / "frame.png", 0, 0);
        EXPECT_NE(clear, (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(clear[3], 255);
        // Missing folders are not created; saving reports the failure instead.
        EXPECT_THROW(display.SaveScreenshot(dir / "missing/folder/frame.png", counted), std::runtime_error);

        display.DrawFrame(counted);
        // Drawing every frame brings the count from 1 to 2. When drawing only what is shown, the
        // announcement is used up and the count stays at 1. Both also require that the failed save
        // did not run the drawers again.
        EXPECT_EQ(runs, c.drawing == Drawing::EveryFrame ? 2 : 1) << "an announcement holds for one frame";
        // A later frame without the square replaces it.
        display.DrawFrame({});
        display.SaveScreenshot(dir / "empty.png", {});
        EXPECT_EQ(pixelOf(dir / "empty.png", 105, 105), clear);
    }
}

// The window backend, on SDL's dummy video driver: no real screen needed.
TEST(SdlDisplay, MapsTheMouseIntoDesignCoordinatesAndDrawsLikeHeadless)
{
    // Has to be set before the display is created, because SDL picks its video driver when video
    // starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const TestSupport::TempDir dir;
    Engine::SdlDisplay display("test");
    // Takes out the events that creating the window caused, so the later counts cover only what
    // the test pushes.
    display.PumpEvents();
    SDL_Window* window = SDL_GetWindowFromID(1); // the first window of the process
    ASSERT_NE(window, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // Given in window pixels. The middle of the window must become the middle of the design canvas
    // whatever the window's size, within two units for rounding.
    press.button.x = width / 2;
    press.button.y = height / 2;
    SDL_PushEvent(&press);
    SDL_Event onTheBar = press;
    onTheBar.button.y = height + 50;
    SDL_PushEvent(&onTheBar);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);

    const Engine::DisplayEvents events = display.PumpEvents();
    // Four events were pushed: the press and Escape arrive as input, the press below the window is
    // lost, and the quit event only sets closeRequested.
    ASSERT_EQ(events.input.size(), 2u) << "a press outside the canvas is dropped";
    EXPECT_EQ(events.input[0].kind, Engine::InputEvent::Kind::TouchDown);
    EXPECT_NEAR(events.input[0].position.x, Engine::DesignWidth / 2.0, 2);
    EXPECT_NEAR(events.input[0].position.y, Engine::DesignHeight / 2.0, 2);
    EXPECT_EQ(events.input[1].kind, Engine::InputEvent::Kind::Back);
    EXPECT_TRUE(events.closeRequested);

    display.DrawFrame({redSquare});
    // No drawers are passed, so the picture can only come from the frame drawn just before.
    display.SaveScreenshot(dir / "frame.png", {});
    EXPECT_EQ(pixelOf(dir / "frame.png", 105, 105), (Rgba{255, 0, 0, 255}));
}

// Either drawer of the window shows the frame the headless display shows; the setting names one or the other.
TEST(SdlDisplay, DrawsTheSameFrameOnTheRendererOrOnTheProcessor)
{
    using Drawer = Engine::SdlDisplay::FrameDrawer;
    EXPECT_EQ(Engine::SdlDisplay::ParseFrameDrawer("auto"), Drawer::Auto);
    EXPECT_EQ(Engine::SdlDisplay::ParseFrameDrawer("card"), Drawer::Card);
    EXPECT_EQ(Engine::SdlDisplay::ParseFrameDrawer("processor"), Drawer::Processor);
    // Caught by hand rather than with EXPECT_THROW so that the message, which has to name the
    // setting and its choices, can be compared as well. The failure before the catch covers a call
    // that does not throw.
    try {
        Engine::SdlDisplay::ParseFrameDrawer("gpu");
        ADD_FAILURE() << "gpu was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Setting display.canvas is \"gpu\"; it must be auto, card or processor");
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const TestSupport::TempDir dir;
    // Both drawers are named outright, since auto would leave open which of them was tested.
    for (const Drawer drawer : {Drawer::Card, Drawer::Processor}) {
        Engine::SdlDisplay display("test", drawer);
        display.DrawFrame({redSquare});
        const std::filesystem::path shot = dir / (drawer == Drawer::Card ? "card.png" : "processor.png");
        display.SaveScreenshot(shot, {});
        EXPECT_EQ(pixelOf(shot, 105, 105), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(pixelOf(shot, 5, 5), (Rgba{24, 28, 40, 255})) << "the clear colour";
    }
}

// Keys are typing only while text input runs: then the window's text, the input method's compositions and the
// editing keys come as input events, and Escape stays the back key.
TEST(SdlDisplay, ReportsTextCompositionsAndEditingKeysOnlyWhileTextInputRuns)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::SdlDisplay display("test");
    display.PumpEvents();
    // SDL copies the event into its queue, so passing the address of this parameter is enough.
    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    const auto keyDown = [](SDL_Keycode sym, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    };
    // Queues the same seven events for both halves of the test. Their order fixes the indexes
    // checked below.
    const auto pushTyping = [&] {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        SDL_strlcpy(text.text.text, "日本", sizeof(text.text.text));
        push(text);
        SDL_Event editing{};
        editing.type = SDL_TEXTEDITING;
        SDL_strlcpy(editing.edit.text, "ご", sizeof(editing.edit.text));
        // Counted in characters, not bytes: the single kana takes three bytes in UTF-8, and the
        // caret is expected back as 1.
        editing.edit.start = 1;
        push(editing);
        push(keyDown(SDLK_BACKSPACE, KMOD_NONE));
        push(keyDown(SDLK_v, KMOD_LCTRL));
        push(keyDown(SDLK_v, KMOD_NONE));
        push(keyDown(SDLK_RETURN, KMOD_NONE));
        push(keyDown(SDLK_ESCAPE, KMOD_NONE));
    };

    Engine::TextInput& input = display.GetTextInput();
    EXPECT_FALSE(input.IsStarted()) << "a window starts without text input";
    pushTyping();
    Engine::DisplayEvents events = display.PumpEvents();
    // With text input off, six of the seven events vanish and only Escape gets through.
    ASSERT_EQ(events.input.size(), 1u);
    EXPECT_EQ(events.input[0].kind, Engine::InputEvent::Kind::Back);

    input.Start({100, 100, 400, 80});
    ASSERT_TRUE(input.IsStarted());
    pushTyping();
    events = display.PumpEvents();
    using Kind = Engine::InputEvent::Kind;
    using Key = Engine::InputEvent::EditKey;
    // Seven events less the plain v, which makes six. A typed letter is expected to come as a text
    // event, so its key press is not reported as well.
    ASSERT_EQ(events.input.size(), 6u);
    EXPECT_EQ(events.input[0].kind, Kind::Text);
    EXPECT_EQ(events.input[0].text, "日本");
    EXPECT_EQ(events.input[1].kind, Kind::Composition);
    EXPECT_EQ(events.input[1].text, "ご");
    EXPECT_EQ(events.input[1].compositionCaret, 1);
    EXPECT_EQ(events.input[2].edit, Key::Backspace);
    EXPECT_EQ(events.input[3].edit, Key::Paste);
    EXPECT_EQ(events.input[4].edit, Key::Submit) << "a plain v is text, not a paste";
    EXPECT_EQ(events.input[5].kind, Kind::Back);
    input.Stop();
    EXPECT_FALSE(input.IsStarted());

    // Text outside ASCII has to come back unchanged from the clipboard.
    display.GetClipboard().SetText("クーポン");
    EXPECT_EQ(display.GetClipboard().Text(), "クーポン");
}

// The canvas keeps a picture on its device and lets the image's own pixels go: the image keeps its size, and
// every later frame still shows it.
TEST(HeadlessDisplay, APictureIsHeldByTheCanvasOnceDrawn)
{
    SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(blue, nullptr);
    SDL_FillRect(blue, nullptr, SDL_MapRGBA(blue->format, 0, 0, 255, 255));
    // The image takes over the surface through SdlPtr, so the test must not free it.
    const auto image = std::make_shared<const Platform::Image>(
        std::make_unique<Platform::Image::Pixels>(Platform::Image::Pixels{Engine::SdlPtr<SDL_Surface>(blue)}));
    const TestSupport::TempDir dir;
    Engine::HeadlessDisplay display(Engine::HeadlessDisplay::Drawing::EveryFrame);
    const std::vector<Engine::Display::Drawer> picture{[&image](Platform::Canvas& canvas) {
        // The 8 x 6 picture is stretched tenfold to cover 200 to 279 across and 100 to 159 down,
        // which puts the pixel checked at the end, (240, 130), in its middle.
        canvas.DrawImage(image, {0, 0, 8, 6}, {200, 100, 80, 60}, {}, false, 0);
    }};
    // The first frame hands the pixels over and releases them; the second has to draw from the
    // canvas's own copy, since the image no longer has any.
    for (int frame = 0; frame < 2; ++frame) {
        display.DrawFrame(picture);
        EXPECT_EQ(image->GetPixels(), nullptr);
        EXPECT_EQ(std::make_pair(image->Width(), image->Height()), std::make_pair(8, 6));
    }
    display.SaveScreenshot(dir / "frame.png", picture);
    EXPECT_EQ(pixelOf(dir / "frame.png", 240, 130), (Rgba{0, 0, 255, 255}));
}
