/*
 * Opens a window, turns SDL's events into game input and shows a fixed-size canvas scaled into it.
 * The constructor chooses one of two drawing paths for the object's life: a canvas on the renderer
 * that draws into a target texture, or a picture in memory uploaded to a streaming texture.
 * DrawFrame then copies that texture into the letterboxed rectangle. Input positions go the other
 * way, from window units to output pixels to design coordinates, and toWindow reverses this for
 * text fields. Both directions read the current sizes at each call, so resizing needs no event
 * handling.
 */
#include "platform/display/SdlDisplay.h"

#include <SDL.h>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/display/DesignSize.h"
#include "platform/display/Letterbox.h"
#include "platform/display/Png.h"
#include "platform/graphics/SdlCanvas.h"
#include "platform/graphics/SurfaceCanvas.h"

namespace Engine {
namespace {

// Call it straight after the SDL call that failed, since a later SDL failure would replace the
// reason it reports.
[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// The design size, shrunk to fit the desktop with a margin for its panels.
SDL_Point windowSize()
{
    // If the bounds cannot be read, the design size stands in for them.
    SDL_Rect usable{0, 0, DesignWidth, DesignHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The 1.0 keeps the window from growing past the design size. A usable area of 1366x728 gives
    // ratios of about 0.901 and 0.91, so the window is 1297x684.
    const double scale = std::min({1.0, 0.95 * usable.w / DesignWidth, 0.95 * usable.h / DesignHeight});
    return {static_cast<int>(DesignWidth * scale), static_cast<int>(DesignHeight * scale)};
}

// Whether the renderer draws on the processor: SDL's own, or an OpenGL without a graphics card (Mesa's llvmpipe
// and softpipe, and the like).
bool drawsOnProcessor(SDL_Renderer& renderer)
{
    SDL_RendererInfo info{};
    // A renderer that cannot describe itself counts as drawing on the processor.
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return true;
    }
    // Only OpenGL drivers, including the "opengles" ones, need the closer look; another
    // accelerated driver counts as a graphics card.
    if (info.name == nullptr || !std::string_view(info.name).starts_with("opengl")) {
        return false;
    }
    // The renderer made its context current; GL_RENDERER names what draws.
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so the program needs no link to an OpenGL library; without the
    // function or a name the answer is a graphics card.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(0x1F01) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view drawer(reinterpret_cast<const char*>(name));
    return drawer.find("llvmpipe") != std::string_view::npos || drawer.find("softpipe") != std::string_view::npos
        || drawer.find("Software") != std::string_view::npos;
}

// Key repeats are left out, so holding Escape goes back once.
bool isBackKey(const SDL_KeyboardEvent& key)
{
    return key.repeat == 0 && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

// An editing key of text input, or none.
std::optional<InputEvent::EditKey> editKey(const SDL_KeyboardEvent& key)
{
    using Edit = InputEvent::EditKey;
    // The GUI modifier is the Command key on macOS, so Cmd+V pastes there as well.
    const bool command = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (key.keysym.sym) {
    case SDLK_BACKSPACE:
        return Edit::Backspace;
    case SDLK_DELETE:
        return Edit::Delete;
    case SDLK_LEFT:
        return Edit::Left;
    case SDLK_RIGHT:
        return Edit::Right;
    case SDLK_HOME:
        return Edit::Home;
    case SDLK_END:
        return Edit::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // Held down, it submits once.
        return key.repeat == 0 ? std::optional(Edit::Submit) : std::nullopt;
    // A plain v is no editing key; its character comes as a text event.
    case SDLK_v:
        return command ? std::optional(Edit::Paste) : std::nullopt;
    case SDLK_INSERT:
        return (key.keysym.mod & KMOD_SHIFT) != 0 ? std::optional(Edit::Paste) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// Typed text or a composition; lets go of the text SDL allocated for a long composition.
std::optional<InputEvent> typing(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_TEXTINPUT:
        return InputEvent{.kind = InputEvent::Kind::Text, .text = e.text.text};
    case SDL_TEXTEDITING:
        return InputEvent{.kind = InputEvent::Kind::Composition, .text = e.edit.text, .compositionCaret = e.edit.start};
    case SDL_TEXTEDITING_EXT: {
        InputEvent composition{.kind = InputEvent::Kind::Composition,
            .text = e.editExt.text != nullptr ? e.editExt.text : "",
            .compositionCaret = e.editExt.start};
        // SDL leaves this buffer to the receiver of the event. It is freed only after the text was
        // copied into the composition above.
        SDL_free(e.editExt.text);
        return composition;
    }
    default:
        return std::nullopt;
    }
}

// The edges count as inside, matching clampToCanvas, which can return exactly DesignWidth or
// DesignHeight.
bool insideCanvas(const Vector2& p)
{
    return p.x >= 0 && p.y >= 0 && p.x <= DesignWidth && p.y <= DesignHeight;
}

// Lets a drag that leaves the canvas follow its edge: x = -20 becomes 0 and x = 1500 becomes 1440.
Vector2 clampToCanvas(const Vector2& p)
{
    return {std::clamp(p.x, 0.0f, static_cast<float>(DesignWidth)),
        std::clamp(p.y, 0.0f, static_cast<float>(DesignHeight))};
}

} // namespace

SdlDisplay::VideoSubsystem::VideoSubsystem()
{
    // Compositions longer than SDL's fixed event buffer come whole; input methods that can show their own
    // candidate list do.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The hints come first so that they are in place when SDL sets up its input method. If this
    // throws, the destructor does not run, so no quit is made for a start that failed.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("No video device");
    }
}

SdlDisplay::VideoSubsystem::~VideoSubsystem()
{
    // SDL counts the starts of a subsystem, so this gives back only the one made by the
    // constructor.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The match is exact and case-sensitive: "Card" or an empty word throws.
SdlDisplay::FrameDrawer SdlDisplay::ParseFrameDrawer(std::string_view word)
{
    if (word == "auto") {
        return FrameDrawer::Auto;
    }
    if (word == "card") {
        return FrameDrawer::Card;
    }
    if (word == "processor") {
        return FrameDrawer::Processor;
    }
    throw std::runtime_error(
        "Setting display.canvas is \"" + std::string(word) + "\"; it must be auto, card or processor");
}

// Builds in order of need: window, renderer, canvas texture, then the canvas that fills it. If a
// step throws, the members made so far are released in reverse.
SdlDisplay::SdlDisplay(const std::string& title, FrameDrawer drawer)
{
    const SDL_Point size = windowSize();
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window) {
        fail("Could not open a window");
    }
    m_renderer.reset(SDL_CreateRenderer(
        m_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!m_renderer) {
        // Without an accelerated renderer the window still opens on SDL's software one, which is
        // not asked for vsync.
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!m_renderer) {
        fail("Could not make a renderer");
    }
    // The renderer is examined only for Auto; Card keeps drawing through the renderer even when
    // that is a software one.
    const bool onProcessor
        = drawer == FrameDrawer::Processor || (drawer == FrameDrawer::Auto && drawsOnProcessor(*m_renderer));
    // A streaming texture takes uploaded pixels and a target texture can be drawn into, so the
    // access must match the path chosen. The format equals the picture's, so uploads need no
    // conversion.
    m_canvasTexture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32,
        onProcessor ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET, DesignWidth, DesignHeight));
    if (!m_canvasTexture) {
        fail("Could not make the canvas");
    }
    if (onProcessor) {
        m_picture.reset(SDL_CreateRGBSurfaceWithFormat(0, DesignWidth, DesignHeight, 32, SDL_PIXELFORMAT_RGBA32));
        if (!m_picture) {
            fail("Could not make the canvas picture");
        }
        m_pictureCanvas = std::make_unique<Platform::SurfaceCanvas>(*m_picture);
    } else {
        m_canvas = std::make_unique<Platform::SdlCanvas>(*m_renderer);
    }
    // The callback uses the window and renderer, so it comes after them. Capturing this is sound
    // because this object owns the text input.
    m_textInput = std::make_unique<SdlTextInput>([this](const Platform::CanvasRect& area) { return toWindow(area); });
}

// Members go in reverse order of declaration: text input and canvases before the texture, renderer
// and window, with the video subsystem last.
SdlDisplay::~SdlDisplay() = default;

// Empties SDL's queue, keeping input in the order it arrived. Focus changes overwrite each other,
// so losing and regaining focus within one call reports false, and no change leaves paused empty.
DisplayEvents SdlDisplay::PumpEvents()
{
    DisplayEvents events;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_QUIT:
            events.closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                events.paused = true;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                events.paused = false;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                // A press on the bars is no touch.
                if (const Vector2 p = toDesign(e.button.x, e.button.y); insideCanvas(p)) {
                    events.input.push_back({InputEvent::Kind::TouchDown, p});
                }
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                // A release is clamped instead of dropped, so a touch that began on the canvas
                // still ends when the button comes up over the bars.
                events.input.push_back({InputEvent::Kind::TouchUp, clampToCanvas(toDesign(e.button.x, e.button.y))});
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held; hovering produces no events.
            if ((e.motion.state & SDL_BUTTON_LMASK) != 0) {
                events.input.push_back({InputEvent::Kind::TouchMove, clampToCanvas(toDesign(e.motion.x, e.motion.y))});
            }
            break;
        case SDL_KEYDOWN:
            // Back is tested first and does not depend on text input, so Escape reaches the game
            // while a field is focused.
            if (isBackKey(e.key)) {
                events.input.push_back({InputEvent::Kind::Back});
            } else if (const auto edit = editKey(e.key); edit && m_textInput->IsStarted()) {
                events.input.push_back({.kind = InputEvent::Kind::Edit, .edit = *edit});
            }
            break;
        // The event is converted before the check for started input, so a long composition's
        // buffer is freed even when the event is dropped.
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_TEXTEDITING_EXT:
            // What another part of the process pushes may come while text input is stopped.
            if (std::optional<InputEvent> typed = typing(e); typed && m_textInput->IsStarted()) {
                events.input.push_back(std::move(*typed));
            }
            break;
        default:
            break;
        }
    }
    return events;
}

void SdlDisplay::DrawFrame(const std::vector<Drawer>& drawers)
{
    SDL_Renderer* renderer = m_renderer.get();
    // The picture canvas exists only on the processor path, so its presence tells which path the
    // constructor chose.
    if (m_pictureCanvas) {
        m_pictureCanvas->BeginFrame(ClearColour);
        runDrawers(*m_pictureCanvas, drawers);
        m_pictureCanvas->EndFrame();
        SDL_UpdateTexture(m_canvasTexture.get(), nullptr, m_picture->pixels, m_picture->pitch);
    } else {
        // The texture must be the target before BeginFrame, or the drawers would paint the window
        // itself; the target goes back to the window before the canvas is copied there.
        SDL_SetRenderTarget(renderer, m_canvasTexture.get());
        m_canvas->BeginFrame(ClearColour);
        runDrawers(*m_canvas, drawers);
        m_canvas->EndFrame();
        SDL_SetRenderTarget(renderer, nullptr);
    }
    // Black fills the whole output first, so the bars hold nothing of earlier frames.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const Letterbox box = Letterbox::Fit(outputWidth, outputHeight);
    const SDL_Rect target{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(renderer, m_canvasTexture.get(), nullptr, &target);
    SDL_RenderPresent(renderer);
}

// A window draws every frame, so the last one is on the canvas already.
void SdlDisplay::SaveScreenshot(const std::filesystem::path& file, const std::vector<Drawer>&)
{
    // The picture already has the design size and the last frame's pixels, so nothing is read
    // back.
    if (m_picture) {
        WritePng(*m_picture, file);
        return;
    }
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, DesignWidth, DesignHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        fail("Could not make the screenshot surface");
    }
    // Reads the canvas texture, not the window, so the file has the design size and no bars.
    SDL_SetRenderTarget(m_renderer.get(), m_canvasTexture.get());
    const int read
        = SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
    // Restored before the result is checked, so a failed read does not leave later drawing aimed
    // at the texture.
    SDL_SetRenderTarget(m_renderer.get(), nullptr);
    if (read != 0) {
        fail("Could not read the last frame");
    }
    WritePng(*surface, file);
}

// A window 1440 units wide with 2880 output pixels gives 2. The fallback of 1 keeps the result
// above zero, which toWindow relies on when it divides.
Vector2 SdlDisplay::outputScale() const
{
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_window.get(), &windowWidth, &windowHeight);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &outputWidth, &outputHeight);
    // A minimised window may have no size at all.
    return {
        windowWidth > 0 && outputWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1.0f,
        windowHeight > 0 && outputHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowHeight)
                                             : 1.0f};
}

// With a 1440x900 window at scale 2, the output is 2880x1800 and the canvas 2880x1520 at (0, 140).
// A click at (720, 70) is output pixel (1440, 140), hence design point (720, 0).
Vector2 SdlDisplay::toDesign(int windowX, int windowY) const
{
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &outputWidth, &outputHeight);
    const Vector2 scale = outputScale();
    return Letterbox::Fit(outputWidth, outputHeight)
        .ToDesign(static_cast<float>(windowX) * scale.x, static_cast<float>(windowY) * scale.y);
}

// Maps two opposite corners and takes the size from their difference. In that same window, a field
// at (100, 100) of 200x40 lands at (100, 170) with its size unchanged.
Platform::CanvasRect SdlDisplay::toWindow(const Platform::CanvasRect& area) const
{
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &outputWidth, &outputHeight);
    const Letterbox box = Letterbox::Fit(outputWidth, outputHeight);
    const Vector2 scale = outputScale();
    const Vector2 topLeft = box.ToOutput(area.x, area.y);
    const Vector2 bottomRight = box.ToOutput(area.x + area.width, area.y + area.height);
    return {topLeft.x / scale.x, topLeft.y / scale.y, (bottomRight.x - topLeft.x) / scale.x,
        (bottomRight.y - topLeft.y) / scale.y};
}

} // namespace Engine
