/*
 * Static calls read and write flags and settings on the Application held by the current
 * EngineLoop. Nothing stops here: the loop acts on the quit flags in answerQuit at the end of
 * RunFrame. Each call needs a living engine, since EngineLoop::Current throws without one.
 */
#include "engine/Application.h"

#include "engine/EngineLoop.h"

namespace Engine {

void Application::Quit()
{
    current().m_quitRequested = true;
}

void Application::HardQuit()
{
    current().m_quitting = true;
}

void Application::Fail()
{
    // Quitting ends the run with no component asked; the failed flag alone would let frames go on.
    current().m_quitting = true;
    current().m_failed = true;
}

void Application::MarkFailed()
{
    current().m_failed = true;
}

bool Application::HasFailed()
{
    return current().m_failed;
}

bool Application::IsQuitting()
{
    return current().m_quitting;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    current().m_targetFrameRate = framesPerSecond;
}

int Application::TargetFrameRate()
{
    return current().m_targetFrameRate;
}

void Application::SetScreenNeverSleeps(bool neverSleeps)
{
    current().m_screenNeverSleeps = neverSleeps;
}

bool Application::ScreenNeverSleeps()
{
    return current().m_screenNeverSleeps;
}

void Application::SetResolution(int width, int height, bool fullScreen)
{
    current().m_resolution = {width, height, fullScreen};
}

Application::Resolution Application::CurrentResolution()
{
    return current().m_resolution;
}

Application& Application::current()
{
    return EngineLoop::Current().m_application;
}

} // namespace Engine
