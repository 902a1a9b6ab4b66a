#pragma once

#include <cstdint>

namespace Platform {
class Clock;
}

namespace Engine {

// Frame and real time of the running engine. Game code reads the statics; the engine loop steps the values.
class Time {
public:
    // Scaled seconds per physics step.
    static constexpr float FixedDeltaTime = 0.02f;
    // The longest frame the game sees, so a stall does not turn into a burst of physics steps.
    static constexpr float MaxDeltaTime = 0.1f;

    // Scaled seconds of this frame; FixedDeltaTime inside a physics step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // 0 stops game time: no physics steps, scaled waits stand still. Takes effect from the next frame.
    // Throws std::invalid_argument for a negative scale.
    static void SetTimeScale(float scale);
    // Real seconds since the engine started, unaffected by the time scale.
    static float RealtimeSinceStartup();
    // Frames begun so far: 1 during the first frame.
    static long FrameCount();
    // The device's local wall clock in milliseconds (see Platform::Clock). Safe on any thread.
    static std::int64_t WallClockMilliseconds();

    explicit Time(const Platform::Clock& clock);

private:
    friend class EngineLoop;

    static Time& current();

    void beginFrame();
    // The physics steps due this frame; their scaled time is taken out of the account.
    int takeFixedSteps();

    const Platform::Clock& m_clock;
    const double m_startSeconds;
    double m_lastFrameSeconds;
    double m_unscaledDelta = 0;
    double m_delta = 0;
    double m_timeScale = 1;
    double m_fixedAccount = 0;
    long m_frameCount = 0;
    bool m_inFixedStep = false;
};

} // namespace Engine
