/*
 * Steps the engine's time values once a frame and serves them to game code through statics.
 * beginFrame measures the real time since the last frame, scales it and adds it to an account,
 * from which takeFixedSteps then draws whole physics steps.
 */
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/time/Clock.h"
#include "engine/EngineLoop.h"

namespace Engine {

float Time::DeltaTime()
{
    const Time& t = current();
    return t.m_inFixedStep ? FixedDeltaTime : static_cast<float>(t.m_delta);
}

float Time::UnscaledDeltaTime()
{
    return static_cast<float>(current().m_unscaledDelta);
}

float Time::TimeScale()
{
    return static_cast<float>(current().m_timeScale);
}

void Time::SetTimeScale(float scale)
{
    // The negated comparison also refuses NaN, for which `scale >= 0` is false.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        throw std::invalid_argument("The time scale must be a finite number of at least 0");
    }
    current().m_timeScale = scale;
}

float Time::RealtimeSinceStartup()
{
    const Time& t = current();
    return static_cast<float>(t.m_clock.SteadySeconds() - t.m_startSeconds);
}

long Time::FrameCount()
{
    return current().m_frameCount;
}

std::int64_t Time::WallClockMilliseconds()
{
    return current().m_clock.LocalWallMilliseconds();
}

Time::Time(const Platform::Clock& clock)
    : m_clock(clock)
    , m_startSeconds(clock.SteadySeconds())
    , m_lastFrameSeconds(m_startSeconds)
{
}

Time& Time::current()
{
    return EngineLoop::Current().m_time;
}

void Time::beginFrame()
{
    const double now = m_clock.SteadySeconds();
    // A stall of 0.5 seconds counts as 0.1, and a negative difference would count as 0.
    m_unscaledDelta = std::clamp(now - m_lastFrameSeconds, 0.0, static_cast<double>(MaxDeltaTime));
    m_lastFrameSeconds = now;
    m_delta = m_unscaledDelta * m_timeScale;
    m_fixedAccount += m_delta;
    ++m_frameCount;
}

int Time::takeFixedSteps()
{
    constexpr double step = FixedDeltaTime;
    // A huge time scale must not stall the frame in physics steps; what is beyond the cap is dropped.
    constexpr int maxSteps = 1000;
    int steps = 0;
    // The remainder carries over: 0.05 scaled seconds give two steps and leave about 0.01 for the
    // next frame.
    while (m_fixedAccount >= step && steps < maxSteps) {
        m_fixedAccount -= step;
        ++steps;
    }
    if (steps == maxSteps) {
        m_fixedAccount = 0;
    }
    return steps;
}

} // namespace Engine
