#pragma once

#include <filesystem>

#include "tests/support/UiHarness.h"
#include "tests/town/TownFixture.h"

namespace View {
class DecorationPlane;
}

namespace TownTests {

// A new town with its views and panels built into a loaded scene as the town scene builds them, on the packaged
// art and texts in English, with stored preferences in memory and the popup templates registered.
class TownViewFixture : public TownFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    TestSupport::UiHarness& Ui() { return static_cast<TestSupport::UiHarness&>(*engine); }
    // Builds the town's views; the first frame lays the strip out and registers the planes.
    void BuildTown();
    // Destroys the town's views, as a scene reload does.
    void DestroyTown();
    void Frames(int count = 1) { Ui().RunFrames(count); }
    // Moves the strip to a scroll position (0 at its start, negative to the right) and lets it lay out.
    void ScrollTo(float x);
    static View::DecorationPlane& Plane(int lane);
    // Where $VK_SCREENSHOT_DIR says, or the system's temporary folder.
    static std::filesystem::path ScreenshotFolder();
};

} // namespace TownTests
