#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/display/Clipboard.h"
#include "platform/display/InputSource.h"
#include "platform/display/TextInput.h"
#include "platform/graphics/Canvas.h"

namespace Engine {

// What the window reported since the last frame.
struct DisplayEvents {
    std::vector<InputEvent> input;
    bool closeRequested = false;
    // The last change of focus: true when the game went to the background, false when it came back.
    std::optional<bool> paused;
};

// Where frames are drawn: a window, or memory when headless. Chosen at start-up. Every frame is drawn on a
// canvas of the design size (DesignSize.h), so both backends show the same picture.
class Display {
public:
    // Draws on the canvas; drawers run in the order they were added, over the clear colour.
    using Drawer = std::function<void(Platform::Canvas&)>;

    virtual ~Display() = default;

    virtual DisplayEvents PumpEvents() = 0;
    virtual void DrawFrame(const std::vector<Drawer>& drawers) = 0;
    // The next frame is the one a screenshot will show (a run knows its last frame), for a display that draws
    // only what somebody sees.
    virtual void ShowNextFrame() { }
    // True when each frame is shown as it comes, in real time (a window): a scene change may then wait some frames
    // for its pictures to be readied in the background. Elsewhere frames must repeat frame for frame from run to run,
    // so nothing waits for the wall clock.
    virtual bool ShowsLive() const { return false; }
    // Writes the last frame as PNG; throws std::runtime_error when it cannot. A display that skipped drawing the
    // last frame draws it first with `drawers`, on the state the frame left.
    virtual void SaveScreenshot(const std::filesystem::path& file, const std::vector<Drawer>& drawers) = 0;
    // What a focused text field types and pastes through.
    virtual TextInput& GetTextInput() = 0;
    virtual Clipboard& GetClipboard() = 0;

protected:
    static constexpr Platform::Rgba ClearColour{24, 28, 40, 255};

    // Runs every drawer on `canvas`; one that fails is logged and the next one runs.
    static void runDrawers(Platform::Canvas& canvas, const std::vector<Drawer>& drawers);
};

} // namespace Engine
