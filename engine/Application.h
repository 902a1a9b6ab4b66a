#pragma once

#include "platform/display/DesignSize.h"

namespace Engine {

// The application around the game: quitting, frame rate, screen sleep and resolution. The display settings
// are requests: the window keeps its own size, and headless runs only store them.
class Application {
public:
    struct Resolution {
        int width;
        int height;
        bool fullScreen;
    };

    // Asks every component at the end of this frame (Component::OnApplicationQuit); any of them may cancel.
    static void Quit();
    // Ends the run at the end of this frame without asking.
    static void HardQuit();
    // Ends the run at the end of this frame because the game cannot go on (what failed is logged already); the
    // run then ends as a failure.
    static void Fail();
    // The game cannot go on, but lets the player read why before the run ends: however it ends, it ends as a
    // failure.
    static void MarkFailed();
    // From a quit that went through (or a hard quit) on.
    static bool IsQuitting();
    static bool HasFailed();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    static void SetScreenNeverSleeps(bool neverSleeps);
    static bool ScreenNeverSleeps();
    static void SetResolution(int width, int height, bool fullScreen);
    static Resolution CurrentResolution();

    Application() = default;

private:
    friend class EngineLoop;

    static Application& current();

    bool m_quitRequested = false;
    bool m_quitting = false;
    bool m_failed = false;
    int m_targetFrameRate = 60;
    bool m_screenNeverSleeps = false;
    Resolution m_resolution{DesignWidth, DesignHeight, false};
};

} // namespace Engine
