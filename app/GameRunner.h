#pragma once

#include <functional>
#include <memory>

#include "app/GameOptions.h"

namespace Engine {
class Display;
}
namespace Platform {
class Clock;
}

namespace App {

// Runs the game as the options say: a window paced by the system clock, or headless with every frame exactly
// 1/60 s of a hand-stepped clock, so a headless run repeats exactly. Without a usable display it falls back
// to headless. A frame or time limit leaves through the normal quit path.
class GameRunner {
public:
    explicit GameRunner(GameOptions options);

    // Returns the process exit code; throws std::exception on bad input (script, screenshot path).
    int Run();

private:
    std::unique_ptr<Engine::Display> openDisplay();
    int play(
        const Platform::Clock& clock, std::unique_ptr<Engine::Display> display, const std::function<void()>& beforeFrame);
    bool limitReached() const;

    GameOptions m_options;
};

} // namespace App
