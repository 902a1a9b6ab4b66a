#include "app/GameRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/GameLinks.h"
#include "app/GameScenes.h"
#include "app/InputScript.h"
#include "app/ShellWiring.h"
#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/UISystem.h"
#include "framework/model/TaskManager.h"
#include "platform/config/Settings.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/display/SdlDisplay.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/random/SeededRandom.h"
#include "platform/time/ManualClock.h"

namespace App {
namespace {

constexpr double HeadlessFrameTime = 1.0 / GameOptions::HeadlessFramesPerSecond;
constexpr double NoDisplaySeconds = 60;
// The longest a headless frame waits for the web requests in flight.
constexpr auto RequestWait = std::chrono::seconds(2);

// Headless frames run far faster than the wall clock: a reply from the local services would arrive after a number
// of frames that depends on the machine. The frames wait for it instead (bounded), so a scripted run reads the
// same frames every time.
void waitForRequests()
{
    Platform::HttpClient& http = Platform::HttpClient::Instance();
    const auto deadline = std::chrono::steady_clock::now() + RequestWait;
    while (http.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http.Poll();
    }
}

bool hasEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

GameRunner::GameRunner(GameOptions options)
    : m_options(std::move(options))
{
}

int GameRunner::Run()
{
    std::unique_ptr<Engine::Display> display = openDisplay();
    const ShellWiring shell(m_options.headless);
    if (m_options.headless) {
        // A time limit becomes a frame count, so it cannot drift with rounding.
        if (m_options.seconds) {
            const long frames = std::max(1L, std::lround(*m_options.seconds / HeadlessFrameTime));
            m_options.frames = std::min(m_options.frames.value_or(frames), frames);
            m_options.seconds.reset();
        }
        // The whole game reads this clock, so wall-clock throttles follow the frames as well. It stays installed
        // for the rest of the process, since a job on the task thread may still read it after the last frame.
        auto owned = std::make_unique<Platform::ManualClock>(Platform::Clock::System().LocalWallMilliseconds());
        Platform::ManualClock& clock = *owned;
        Platform::Clock::SetInstance(std::move(owned));
        // The periodic save and the time sync follow the frames too.
        QMModel::TaskManager::UseClock(clock);
        Platform::Random::SetInstance(
            std::make_unique<Platform::SeededRandom>(m_options.seed.value_or(GameOptions::DefaultHeadlessSeed)));
        return play(clock, std::move(display), [&clock] {
            waitForRequests();
            clock.AdvanceSeconds(HeadlessFrameTime);
        });
    }
    if (m_options.seed) {
        Platform::Random::SetInstance(std::make_unique<Platform::SeededRandom>(*m_options.seed));
    }
    const Platform::Clock& clock = Platform::Clock::System();
    // Vsync paces most screens already; this holds the target frame rate where it does not.
    auto nextFrame = std::chrono::steady_clock::now();
    return play(clock, std::move(display), [&nextFrame] {
        const int fps = Engine::Application::TargetFrameRate();
        if (fps <= 0) {
            return;
        }
        nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / fps));
        const auto now = std::chrono::steady_clock::now();
        if (nextFrame > now) {
            std::this_thread::sleep_until(nextFrame);
        } else {
            nextFrame = now;
        }
    });
}

std::unique_ptr<Engine::Display> GameRunner::openDisplay()
{
    if (!m_options.headless) {
        // A wrong word is the player's to mend, not a reason to run without a window.
        const Engine::SdlDisplay::FrameDrawer drawer
            = Engine::SdlDisplay::ParseFrameDrawer(Platform::Settings::Instance().GetString("display.canvas"));
        std::string reason = "DISPLAY and WAYLAND_DISPLAY are not set";
        if (hasEnv("DISPLAY") || hasEnv("WAYLAND_DISPLAY")) {
            try {
                return std::make_unique<Engine::SdlDisplay>("Valorkeep", drawer);
            } catch (const std::exception& e) {
                reason = e.what();
            }
        }
        m_options.headless = true;
        if (!m_options.frames && !m_options.seconds) {
            m_options.seconds = NoDisplaySeconds;
            Platform::Log::Warning("No display available (" + reason + "): running headless for 60 seconds");
        } else {
            Platform::Log::Warning("No display available (" + reason + "): running headless");
        }
    }
    return std::make_unique<Engine::HeadlessDisplay>(m_options.drawEveryFrame
            ? Engine::HeadlessDisplay::Drawing::EveryFrame
            : Engine::HeadlessDisplay::Drawing::WhenShown);
}

int GameRunner::play(
    const Platform::Clock& clock, std::unique_ptr<Engine::Display> display, const std::function<void()>& beforeFrame)
{
    Engine::EngineLoop loop(clock, std::move(display));
    // Web requests advance once a frame, before the frame calls and the routines that wait for them.
    loop.AddFrameService([] { Platform::HttpClient::Instance().Poll(); });
    UI::UISystem::Install(loop);
    const InputScript* script = nullptr;
    if (m_options.script) {
        auto source = std::make_unique<InputScript>(InputScript::Load(*m_options.script));
        script = source.get();
        loop.SetInputSource(std::move(source));
    }
    const GameLinks links;
    GameScenes::Register();
    Engine::SceneManager::LoadScene(GameScenes::FirstScene);
    bool quitAsked = false;
    while (loop.IsRunning()) {
        beforeFrame();
        if (!quitAsked && limitReached()) {
            Engine::Application::Quit();
            loop.ShowNextFrame();
            quitAsked = true;
        }
        loop.RunFrame();
        if (script != nullptr && m_options.shots) {
            for (const std::string& name : script->ShotsOf(Engine::Time::FrameCount())) {
                std::filesystem::create_directories(*m_options.shots);
                loop.SaveScreenshot(*m_options.shots / (name + ".png"));
            }
        }
    }
    if (m_options.screenshot) {
        loop.SaveScreenshot(*m_options.screenshot);
        Platform::Log::Info("Screenshot written to " + m_options.screenshot->string());
    }
    if (Engine::Application::HasFailed()) {
        Platform::Log::Error("The game stopped: it cannot go on after the error above");
        return 2;
    }
    return 0;
}

bool GameRunner::limitReached() const
{
    // Asked before the last frame, so the quit is answered at its end.
    return (m_options.frames && Engine::Time::FrameCount() + 1 >= *m_options.frames)
        || (m_options.seconds && Engine::Time::RealtimeSinceStartup() >= *m_options.seconds);
}

} // namespace App
