#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/display/InputSource.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

// What the window reported since the last frame.
struct DisplayEvents {
    std::vector<InputEvent> input;
    bool closeRequested = false;
    // The last change of focus: true when the game went to the background, false when it came back.
    std::optional<bool> paused;
};

// Where frames are drawn: a window, or memory when headless. Chosen at start-up. Every frame is drawn on a
// canvas of the design size (DesignSize.h) with an SDL renderer, so both backends show the same picture.
class Display {
public:
    // Draws on the canvas; drawers run in the order they were added, over the clear colour.
    using Drawer = std::function<void(SDL_Renderer&)>;

    virtual ~Display() = default;

    virtual DisplayEvents PumpEvents() = 0;
    virtual void DrawFrame(const std::vector<Drawer>& drawers) = 0;
    // Writes the last frame drawn as PNG; throws std::runtime_error when it cannot.
    virtual void SaveScreenshot(const std::filesystem::path& file) = 0;

protected:
    static void drawCanvas(SDL_Renderer& renderer, const std::vector<Drawer>& drawers);
    static void writePng(SDL_Surface& surface, const std::filesystem::path& file);
};

} // namespace Engine
