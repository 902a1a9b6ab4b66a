/*
 * Draws widgets without a window, saves the picture as a PNG and checks its pixels. Some tests let
 * the UI harness run its loop and take the screenshot. The others drive a headless display and a
 * painter of their own, with BeginFrame and EndFrame around the drawing, so they can ask the
 * painter how many texts it rendered and how many atlas pages it holds. Colours are compared at
 * points or over an area where the art may vary, and pixel by pixel where two ways of drawing must
 * agree.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "platform/display/HeadlessDisplay.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiHarness.h"

namespace {

using Rgb = std::array<int, 3>;

// The screenshot's pixels, read back from the PNG.
class Picture {
public:
    // The file is read here at once, so the screenshot has to be saved before. Callers ask Loaded
    // before they read pixels.
    explicit Picture(const std::filesystem::path& png)
        : m_pixels(png)
    {
    }

    bool Loaded() const { return m_pixels.Loaded(); }
    // At a point of widget space (origin mid-canvas, y up).
    Rgb At(float x, float y) const
    {
        // The canvas is 1440 by 760 with its first row at the top, so y is turned over: the point
        // (-300, -210) is pixel (420, 590).
        const auto p = m_pixels.At(static_cast<int>(x + 720), static_cast<int>(380 - y));
        return {p[0], p[1], p[2]};
    }
    // Distinct colours inside a widget-space rectangle.
    std::set<Rgb> ColoursIn(const UI::Rect& area) const
    {
        std::set<Rgb> colours;
        // Sampling starts half a unit inside the edge, at pixel centres. For the whole canvas this
        // gives rows 759 to 0, while starting at -380 itself would ask for row 760, one past the
        // last.
        for (float y = area.yMin + 0.5f; y < area.yMax; y += 1) {
            for (float x = area.xMin + 0.5f; x < area.xMax; x += 1) {
                colours.insert(At(x, y));
            }
        }
        return colours;
    }

private:
    TestSupport::Screenshot m_pixels;
};

UI::Label& label(
    TestSupport::UiHarness& ui, Engine::GameObject& panel, const std::string& font, const std::string& text, float y)
{
    auto& l = ui.Object("label", &panel).AddComponent<UI::Label>();
    l.SetFontName(font);
    l.SetFontSize(40);
    l.SetText(text);
    // With the pivot at the middle of the left side, the text starts at x -660 whatever its
    // length, and y is the middle of its line.
    l.SetPivot({0, 0.5f});
    // The popup's window reaches from x -700 to 100, so the text starts 40 inside it, and the
    // depth set next puts it in front of the window.
    l.GetTransform().SetLocalPosition({-660, y, 0});
    l.SetDepth(2);
    return l;
}

// Bright pixels alone could be a plain white block, and many colours alone could be art. Drawn
// text has both, as its smoothed edges blend the text colour into the background.
bool hasTextPixels(const Picture& picture, const UI::Rect& area)
{
    int bright = 0;
    for (const Rgb& c : picture.ColoursIn(area)) {
        bright += c[0] > 200 && c[1] > 200 && c[2] > 200 ? 1 : 0;
    }
    return bright > 0 && picture.ColoursIn(area).size() > 8;
}

} // namespace

// A small scene drawn headless as a player would see it: a popup over the town with art from the atlas,
// texts in four scripts, inline colours, a figure, and a clipped list.
TEST(CanvasRenderer, DrawsTheWidgetTreeIntoTheScreenshot)
{
    TestSupport::UiHarness ui;
    Engine::GameObject& town = ui.Object("town");
    town.AddComponent<UI::Panel>();
    auto& backdrop = ui.Object("backdrop", &town).AddComponent<UI::Sprite>();
    backdrop.SetSpriteName("white");
    backdrop.SetDimensions(1440, 760);
    backdrop.SetColour(UI::Colour::FromHex("3B6E8F"));
    // The names come out as house1-1, house2-2, house3-1 and house4-2, at x 250, 360, 470 and 580.
    // The pivot at the bottom middle stands them on y -370 whatever their heights.
    for (int i = 0; i < 4; ++i) {
        auto& house = ui.Object("house", &town).AddComponent<UI::Sprite>();
        house.SetSpriteName("house" + std::to_string(i + 1) + "-" + std::to_string(i % 2 + 1));
        house.MakePixelPerfect();
        house.SetPivot({0.5f, 0});
        house.SetDepth(1);
        house.GetTransform().SetLocalPosition({250.0f + 110 * static_cast<float>(i), -370, 0});
        house.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    }
    auto& hero = ui.Object("hero", &town).AddComponent<Skeletal::SkeletonAnimation>();
    hero.SetSkeleton("Heros/Novice");
    hero.SetAnimation("walking", true);
    hero.SetDepth(3);
    hero.GetTransform().SetLocalPosition({620, -370, 0});

    Engine::GameObject& popup = ui.Object("popup");
    auto& popupPanel = popup.AddComponent<UI::Panel>();
    // The render order and depth put the popup's panel in front of the town, which keeps the
    // defaults. The check of the window's colour further down depends on this.
    popupPanel.SetRenderOrder(3501);
    popupPanel.SetDepth(10);
    auto& window = ui.Object("window", &popup).AddComponent<UI::Sprite>();
    window.SetSpriteName("white");
    // Centred on x -300, the window covers x -700 to 100 and y -280 to 280, which leaves the
    // houses and the hero uncovered on the right.
    window.SetDimensions(800, 560);
    window.SetColour(UI::Colour::FromHex("2B2B3A"));
    window.GetTransform().SetLocalPosition({-300, 0, 0});
    const UI::Label& korean = label(ui, popup, "BMDOHYEON_TTF", "골드가 부족합니다", 200);
    const UI::Label& japanese = label(ui, popup, "migu-1p-regular", "ゴールドが足りません", 120);
    const UI::Label& chinese = label(ui, popup, "Arial.ttf", "金币不足 / 金幣不足", 40);
    const UI::Label& russian = label(ui, popup, "BMDOHYEON_TTF", "Недостаточно золота", -40);
    const UI::Label& marked = label(ui, popup, "Arial.ttf", "Lv.[FF0000]MAX[-]", -120);
    auto& button = ui.Object("buy", &popup).AddComponent<UI::Sprite>();
    button.SetSpriteName("ui_deco_2");
    button.MakePixelPerfect();
    button.GetTransform().SetLocalPosition({-300, -220, 0});
    button.SetDepth(1);
    auto& coin = ui.Object("coin", &popup).AddComponent<UI::Sprite>();
    coin.SetSpriteName("ui_main_4");
    coin.MakePixelPerfect();
    coin.GetTransform().SetLocalPosition({-120, -220, 0});
    coin.SetDepth(1);
    auto& missing = ui.Object("missing", &popup).AddComponent<UI::Sprite>();
    missing.SetSpriteName("no_such_art");
    // There is no art to take a size from, so it is set by hand. The sprite then covers x -60 to
    // -20 and y -240 to -200, and the point tested later, (-55, -235), lies near its lower left
    // corner.
    missing.SetDimensions(40, 40);
    missing.GetTransform().SetLocalPosition({-40, -220, 0});
    // A clip window that shows only the left half of its gauge.
    Engine::GameObject& gauge = ui.Object("gauge", &popup);
    // The window is given by its centre and size, so it covers x -100 to 0 of the gauge, which is
    // 300 to 400 on the canvas. The bar reaches from 300 to 500: x 370 is seen and x 430 is cut.
    gauge.AddComponent<UI::Panel>().SetClipping({-50, 0}, {100, 40});
    gauge.GetTransform().SetLocalPosition({400, 250, 0});
    auto& bar = ui.Object("bar", &gauge).AddComponent<UI::Sprite>();
    bar.SetSpriteName("ui_deco_2");
    bar.SetDimensions(200, 40);

    ui.RunFrames(10);
    const TestSupport::TempDir dir;
    const std::filesystem::path png = dir / "scene.png";
    ui.Loop().SaveScreenshot(png);
    // Set to a file path, this variable leaves a copy of the picture there to look at, replacing
    // an older one. A failed copy throws and so fails the test.
    if (const char* keep = std::getenv("VK_KEEP_SCREENSHOT")) {
        std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);
    }
    const Picture picture(png);
    ASSERT_TRUE(picture.Loaded());

    EXPECT_GT(picture.ColoursIn({-720, -380, 720, 380}).size(), 200u) << "not blank";
    const Rgb buy = picture.At(-300, -210);
    // The channels are compared with one another and not with fixed values, which leaves room for
    // the shading of the art.
    EXPECT_GT(buy[1], buy[0] + 40) << "the buy button is green";
    const Rgb gold = picture.At(-120, -204);
    EXPECT_GT(gold[0], 180);
    EXPECT_GT(gold[1], 130);
    EXPECT_LT(gold[2], 120);
    EXPECT_EQ(picture.At(-40 - 15, -220 - 15), (Rgb{255, 0, 255})) << "a missing sprite shows the magenta check";
    const Rgb windowColour = picture.At(-600, -250);
    EXPECT_EQ(windowColour, (Rgb{0x2B, 0x2B, 0x3A})) << "the popup covers the town";
    EXPECT_GT(picture.At(370, 250)[1], 120) << "inside the clip window";
    // Both points must show the town's backdrop, the second being above the bar, so the cut part
    // leaves no trace.
    EXPECT_EQ(picture.At(430, 250), picture.At(430, 300)) << "outside it the bar is cut off";

    // The label with the colour markup is left out here and checked for red below.
    for (const UI::Label* text : {&korean, &japanese, &chinese, &russian}) {
        EXPECT_TRUE(hasTextPixels(picture, text->WorldRect())) << text->Text();
    }
    bool red = false;
    for (const Rgb& c : picture.ColoursIn(marked.WorldRect())) {
        // Smoothed edges mix the red with the window's colour, so nearly pure red is accepted, and
        // one such pixel is enough.
        red = red || (c[0] > 200 && c[1] < 60 && c[2] < 60);
    }
    EXPECT_TRUE(red) << "the markup colours MAX";
}

TEST(CanvasRenderer, RendersAnUnchangedLabelOnlyOnce)
{
    TestSupport::UiHarness ui;
    auto& label = ui.Object("label").AddComponent<UI::Label>();
    label.SetText("Gold 1,234");
    // The display has to draw every frame here. If frames were put off until a screenshot, the
    // painter would not be called and its count would stay at zero.
    Engine::HeadlessDisplay display(Engine::HeadlessDisplay::Drawing::EveryFrame);
    UI::Painter painter;
    const auto frame = [&] {
        display.DrawFrame({[&](Platform::Canvas& canvas) {
            painter.BeginFrame(canvas);
            label.Draw(painter, label.WorldRect(), 1);
            painter.EndFrame();
        }});
    };
    // Three frames of the same text share one rendered texture, kept by the painter from frame to
    // frame. One changed digit then costs exactly one more.
    frame();
    frame();
    frame();
    EXPECT_EQ(painter.TextRenders(), 1);
    label.SetText("Gold 1,235");
    frame();
    EXPECT_EQ(painter.TextRenders(), 2);
    label.SetAlpha(0.5f);
    frame();
    EXPECT_EQ(painter.TextRenders(), 2) << "fading needs no new texture";
}

// A painter holds the atlas pages of the sprites it draws or that are announced, lets a page go once none of its
// sprites has been drawn for a while, and loads it again when one is drawn again.
TEST(CanvasRenderer, HoldsTheAtlasPagesOfTheSpritesItDraws)
{
    TestSupport::UiHarness ui;
    auto& coin = ui.Object("coin").AddComponent<UI::Sprite>();
    coin.SetSpriteName("ui_main_4");
    coin.MakePixelPerfect();
    auto& shrine = ui.Object("shrine").AddComponent<UI::Sprite>();
    shrine.SetSpriteName("dungeon_deco_goldbonus"); // on another page
    shrine.MakePixelPerfect();
    shrine.GetTransform().SetLocalPosition({300, 0, 0});
    Engine::HeadlessDisplay display(Engine::HeadlessDisplay::Drawing::EveryFrame);
    UI::Painter painter;
    // The coin is drawn in each frame and keeps its page in use, so the shrine's page is the one
    // that can fall idle.
    const auto frames = [&](int count, bool withShrine) {
        for (int i = 0; i < count; ++i) {
            display.DrawFrame({[&](Platform::Canvas& canvas) {
                painter.BeginFrame(canvas);
                coin.Draw(painter, coin.WorldRect(), 1);
                if (withShrine) {
                    shrine.Draw(painter, shrine.WorldRect(), 1);
                }
                painter.EndFrame();
            }});
        }
    };
    const TestSupport::TempDir dir;
    display.DrawFrame({[&](Platform::Canvas& canvas) {
        painter.BeginFrame(canvas);
        coin.AnnounceSprites(painter);
        shrine.AnnounceSprites(painter);
        // A name the atlas doesn't have is passed over: it adds no page and stops neither of the
        // others from loading.
        painter.Announce("UI", "no such sprite");
        painter.LoadAnnounced();
        EXPECT_EQ(painter.AtlasPagesHeld(), 2u) << "announced, loaded before they are drawn";
        painter.EndFrame();
    }});
    frames(1, true);
    EXPECT_EQ(painter.AtlasPagesHeld(), 2u);
    // This picture is taken before the page is let go, to be compared with the one drawn after it
    // was loaded again.
    display.SaveScreenshot(dir / "first.png", {});
    frames(400, false);
    EXPECT_EQ(painter.AtlasPagesHeld(), 1u) << "the page none of whose sprites was drawn is let go";
    // One frame is enough: the page is back, and the shrine drawn from it, within the very frame
    // that asks for it.
    frames(1, true);
    EXPECT_EQ(painter.AtlasPagesHeld(), 2u);
    display.SaveScreenshot(dir / "again.png", {});

    const Picture first(dir / "first.png");
    const Picture again(dir / "again.png");
    ASSERT_TRUE(first.Loaded() && again.Loaded());
    const UI::Rect shown = shrine.WorldRect();
    // The sets of colours are compared, not their places. Two magenta checks would be equal as
    // well, so the next line asks for more colours than those have.
    EXPECT_EQ(again.ColoursIn(shown), first.ColoursIn(shown));
    EXPECT_GT(first.ColoursIn(shown).size(), 3u) << "the picture, not the magenta check";
}

// A scene built and waiting to show has the atlas pages of its shown sprites decoded on other threads and readied
// on the canvas before it shows, kept while it waits, and drawn as a painter that never prepared draws them.
TEST(CanvasRenderer, AWaitingSceneHasItsPagesLoadedBeforeItShows)
{
    TestSupport::UiHarness ui;
    // The scene is built beside the active one and is not shown. The sprites are made in it
    // directly, as the harness would put them into its own.
    Engine::Scene next("Next");
    const auto sprite = [&](const std::string& name, const std::string& spriteName, float x) -> UI::Sprite& {
        auto& s = next.CreateObject(name).AddComponent<UI::Sprite>();
        s.SetSpriteName(spriteName);
        s.MakePixelPerfect();
        s.GetTransform().SetLocalPosition({x, 0, 0});
        return s;
    };
    const UI::Sprite& coin = sprite("coin", "ui_main_4", 0);
    const UI::Sprite& shrine = sprite("shrine", "dungeon_deco_goldbonus", 300); // on another page
    // A sprite that is switched off must not have its page loaded, so the count expected below is
    // two and not three.
    sprite("hidden", "loading_plate", -300).Owner().SetActive(false); // on a third page
    const auto drawScene = [&](UI::Painter& painter) {
        return [&](Platform::Canvas& canvas) {
            painter.BeginFrame(canvas);
            coin.Draw(painter, coin.WorldRect(), 1);
            shrine.Draw(painter, shrine.WorldRect(), 1);
            painter.EndFrame();
        };
    };
    const TestSupport::TempDir dir;
    Engine::HeadlessDisplay display(Engine::HeadlessDisplay::Drawing::EveryFrame);
    UI::Painter painter;
    // An empty frame comes first, so the painter has been given the canvas before it is asked to
    // prepare a scene for it.
    display.DrawFrame({[&](Platform::Canvas& canvas) {
        painter.BeginFrame(canvas);
        painter.EndFrame();
    }});
    // Nothing is waited for here: the call gives back a function that tells, each time it is
    // asked, whether the pages are ready.
    const std::function<bool()> ready = painter.PrepareScene(next);
    // Until the other threads are done; a frame would come between two asks.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The wait ends after 20 seconds at the latest, so pages that don't get ready fail the check
    // below instead of hanging the run. Yielding leaves the processor to the decoding threads.
    while (!ready() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(ready());
    EXPECT_EQ(painter.AtlasPagesHeld(), 2u);
    // In the test above, 400 frames without drawing were enough to lose a page. Here nothing is
    // drawn either, but the scene is still asked about in each frame, and its two pages must stay.
    for (int i = 0; i < 400; ++i) {
        display.DrawFrame({[&](Platform::Canvas& canvas) {
            painter.BeginFrame(canvas);
            painter.EndFrame();
        }});
        ready();
    }
    EXPECT_EQ(painter.AtlasPagesHeld(), 2u) << "kept while the scene waits";
    display.DrawFrame({drawScene(painter)});
    display.SaveScreenshot(dir / "prepared.png", {});

    // A display and a painter of their own keep the pages prepared above out of this second
    // picture.
    Engine::HeadlessDisplay fresh(Engine::HeadlessDisplay::Drawing::EveryFrame);
    UI::Painter unprepared;
    fresh.DrawFrame({drawScene(unprepared)});
    fresh.SaveScreenshot(dir / "unprepared.png", {});
    const TestSupport::Screenshot prepared(dir / "prepared.png");
    const TestSupport::Screenshot plain(dir / "unprepared.png");
    ASSERT_TRUE(prepared.Loaded() && plain.Loaded());
    // The differing pixels are counted and checked once, so a broken picture gives one failure
    // with its extent and not one for each pixel.
    int differing = 0;
    for (int y = 0; y < plain.Height(); ++y) {
        for (int x = 0; x < plain.Width(); ++x) {
            differing += prepared.At(x, y) == plain.At(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

// A headless run draws only the frame a screenshot shows; the screenshot is the one drawing every frame gives,
// also when the last frame changed the picture (a new text, an animated figure, a moved sprite).
TEST(CanvasRenderer, AScreenshotShowsTheLastFrameWhetherOrNotEveryFrameWasDrawn)
{
    const TestSupport::TempDir dir;
    // Both runs build the same scene from nothing and take the same number of frames, so the
    // walking figure must be at the same point of its animation in both.
    const auto run = [&](Engine::HeadlessDisplay::Drawing drawing, const std::string& name) {
        TestSupport::UiHarness ui(drawing);
        auto& hero = ui.Object("hero").AddComponent<Skeletal::SkeletonAnimation>();
        hero.SetSkeleton("Heros/Novice");
        hero.SetAnimation("walking", true);
        auto& gold = ui.Object("gold").AddComponent<UI::Label>();
        gold.SetFontSize(40);
        gold.SetText("Gold 1");
        gold.GetTransform().SetLocalPosition({-300, 200, 0});
        auto& coin = ui.Object("coin").AddComponent<UI::Sprite>();
        coin.SetSpriteName("ui_main_4");
        coin.MakePixelPerfect();
        // After seven frames the text and the coin change, and one frame more makes the change
        // part of the last one. A run that draws late must show this state and not an earlier one.
        ui.RunFrames(7);
        gold.SetText("Gold 2");
        coin.GetTransform().SetLocalPosition({200, -100, 0});
        ui.RunFrames(1);
        ui.Loop().SaveScreenshot(dir / name);
    };
    run(Engine::HeadlessDisplay::Drawing::EveryFrame, "every.png");
    run(Engine::HeadlessDisplay::Drawing::WhenShown, "shown.png");

    const TestSupport::Screenshot every(dir / "every.png");
    const TestSupport::Screenshot shown(dir / "shown.png");
    ASSERT_TRUE(every.Loaded() && shown.Loaded());
    int differing = 0;
    for (int y = 0; y < every.Height(); ++y) {
        for (int x = 0; x < every.Width(); ++x) {
            differing += every.At(x, y) == shown.At(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    // The coin's place (200, -100) is pixel (920, 480), and the corner is bare background. Without
    // this, two equally empty pictures would pass as equal.
    EXPECT_NE(every.At(920, 480), every.At(0, 0)) << "the coin is drawn where the last frame put it";
}

// A turned widget is drawn turned in the screenshot, about its own position, and a turned parent carries its
// children round with it.
TEST(CanvasRenderer, TurnedSpritesAreDrawnTurned)
{
    TestSupport::UiHarness ui;
    // Plain white art takes the tint as it is, so the bars come out in pure colours that the pixel
    // tests can tell apart. A null parent makes a bar that stands alone.
    const auto bar = [&ui](Engine::GameObject* parent, const char* tint, int width, int height) -> UI::Sprite& {
        auto& sprite = ui.Object("bar", parent).AddComponent<UI::Sprite>();
        sprite.SetSpriteName("white");
        sprite.SetDimensions(width, height);
        sprite.SetColour(UI::Colour::FromHex(tint));
        return sprite;
    };
    UI::Sprite& tilted = bar(nullptr, "FF0000", 300, 16);
    tilted.GetTransform().SetLocalPosition({300, -200, 0});
    tilted.GetTransform().SetLocalAngle(30);
    Engine::GameObject& arm = ui.Object("arm");
    arm.GetTransform().SetLocalPosition({-400, 0, 0});
    // A quarter turn sends the arm's right to the canvas's up: the hand's place, 100 to the right
    // of the arm, becomes (-400, 100).
    arm.GetTransform().SetLocalAngle(90);
    UI::Sprite& hand = bar(&arm, "00FF00", 40, 40);
    hand.GetTransform().SetLocalPosition({100, 0, 0});
    // With its pivot on the left edge, the hand reaches 40 on from that point in the arm's
    // direction, so it covers x -420 to -380 and y 100 to 140.
    hand.SetPivot({0, 0.5f});

    ui.RunFrames(2);
    const TestSupport::TempDir dir;
    ui.Loop().SaveScreenshot(dir / "turned.png");
    const Picture picture(dir / "turned.png");
    ASSERT_TRUE(picture.Loaded());
    const auto red = [&picture](float x, float y) {
        const Rgb c = picture.At(x, y);
        return c[0] > 200 && c[1] < 60 && c[2] < 60;
    };
    const auto green = [&picture](float x, float y) {
        const Rgb c = picture.At(x, y);
        return c[1] > 200 && c[0] < 60 && c[2] < 60;
    };
    // 120 along the bar from its centre, 30 degrees up from the right.
    EXPECT_TRUE(red(300 + 103.9f, -200 + 60));
    // A bar turned about its centre reaches as far down on the left as up on the right: 120 cos 30
    // is 103.9 and 120 sin 30 is 60.
    EXPECT_TRUE(red(300 - 103.9f, -200 - 60));
    EXPECT_FALSE(red(300 + 103.9f, -200 - 60)) << "counter-clockwise, not clockwise";
    // An untilted bar would reach to x 450 and cover this point. The tilted one passes 60 away
    // from it, and is 8 thick to either side.
    EXPECT_FALSE(red(300 + 120, -200)) << "not upright";
    // The hand sits 100 along the arm, which points up; its left edge (its pivot) is the side nearest the arm.
    EXPECT_TRUE(green(-400, 120));
    // This point is near the hand's far right corner, which shows that the square is drawn out to
    // its full size. The next one is 5 short of the pivot edge and must be bare.
    EXPECT_TRUE(green(-400 + 15, 137));
    EXPECT_FALSE(green(-400, 95));
    EXPECT_FALSE(green(-300, 0)) << "not where an upright arm would hold it";
}
