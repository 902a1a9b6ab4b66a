#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Display.h"
#include "platform/display/SdlDeleter.h"
#include "platform/display/SdlTextInput.h"

namespace Platform {
class SdlCanvas;
class SurfaceCanvas;
} // namespace Platform

namespace Engine {

// A desktop window: the design canvas scaled to fit the window and letter-boxed, shown at the display's
// refresh (vsync). The left mouse button is the touch, Escape the back key; losing focus or minimising
// pauses the game. While text input is started, the keyboard's text and the input method's compositions come
// as input events, with Backspace, Delete, the arrows, Home, End, Enter and Ctrl+V (or Shift+Insert) as the
// editing keys. On a graphics card the renderer draws the frame; where the renderer draws on the processor itself
// (a software OpenGL, or SDL's own), the frame is drawn by our processor canvas into a picture the renderer only
// shows, as the headless display draws it: a software renderer spends far more time on a frame's hundreds of
// blended pictures, and keeps a copy of every atlas page of its own.
class SdlDisplay final : public Display {
public:
    // Who draws the frames: chosen by the renderer (the setting display.canvas "auto"), the renderer ("card") or
    // the processor ("processor").
    enum class FrameDrawer { Auto, Card, Processor };

    // Throws std::runtime_error naming the setting and its values for any other word.
    static FrameDrawer ParseFrameDrawer(std::string_view word);

    // Throws std::runtime_error with SDL's reason when there is no video device or no window.
    explicit SdlDisplay(const std::string& title, FrameDrawer drawer = FrameDrawer::Auto);
    ~SdlDisplay() override;

    DisplayEvents PumpEvents() override;
    void DrawFrame(const std::vector<Drawer>& drawers) override;
    void SaveScreenshot(const std::filesystem::path& file, const std::vector<Drawer>& drawers) override;
    bool ShowsLive() const override { return true; }
    SdlTextInput& GetTextInput() override { return *m_textInput; }
    SdlClipboard& GetClipboard() override { return m_clipboard; }

private:
    // Keeps SDL's video running for as long as the window lives.
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    };

    // Output pixels per window unit: more than 1 on high-density screens.
    Vector2 outputScale() const;
    // A window position (in window units) in design coordinates.
    Vector2 toDesign(int windowX, int windowY) const;
    // A design rectangle in window units.
    Platform::CanvasRect toWindow(const Platform::CanvasRect& area) const;

    VideoSubsystem m_video;
    SdlPtr<SDL_Window> m_window;
    SdlPtr<SDL_Renderer> m_renderer;
    SdlPtr<SDL_Texture> m_canvasTexture;
    // One of the two: drawing on the renderer, or on the processor into the picture.
    std::unique_ptr<Platform::SdlCanvas> m_canvas;
    SdlPtr<SDL_Surface> m_picture;
    std::unique_ptr<Platform::SurfaceCanvas> m_pictureCanvas;
    std::unique_ptr<SdlTextInput> m_textInput;
    SdlClipboard m_clipboard;
};

} // namespace Engine
