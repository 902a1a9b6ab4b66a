/*
 * Plays out rewarded adverts as a timed state machine, with no real advert behind them. Load and
 * Show change the state and stamp the time; Poll compares the clock with that stamp and moves the
 * advert on, so nothing completes unless it is polled. A full run goes Empty, Loading, Loaded,
 * Showing, Rewarded and back to Empty, while skip mode leaves out Rewarded. The mode chosen for
 * the service is copied into each advert it creates.
 */
#include "platform/ads/DesktopRewardedVideo.h"

#include <stdexcept>

#include "platform/config/Settings.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace Platform {
namespace {

void fire(const std::function<void()>& handler)
{
    if (handler) {
        handler();
    }
}

class DesktopAd final : public RewardedAd {
public:
    DesktopAd(DesktopRewardedVideo::Mode mode, std::string adUnit)
        : m_mode(mode)
        , m_adUnit(std::move(adUnit))
    {
    }

    void SetHandlers(Handlers handlers) override { m_handlers = std::move(handlers); }

    void Load(const Request&) override
    {
        // Only an empty advert starts loading, so one that is loaded or showing is not replaced,
        // nor its timer restarted.
        if (m_state != State::Empty) {
            return;
        }
        m_state = State::Loading;
        m_since = now();
    }

    bool IsLoaded() const override { return m_state == State::Loaded; }

    bool Show() override
    {
        if (m_state != State::Loaded) {
            return false;
        }
        Log::Info("Adverts: showing an advert of " + m_adUnit);
        m_state = State::Showing;
        m_since = now();
        // Opened fires inside Show rather than from Poll, with the state already Showing, so the
        // handler can read SecondsLeft.
        fire(m_handlers.Opened);
        return true;
    }

    std::optional<double> SecondsLeft() const override
    {
        if (m_state != State::Showing && m_state != State::Rewarded) {
            return std::nullopt;
        }
        // With a 5 second run, 2 seconds after the start this gives 3. A poll may come late, and
        // the lower bound then gives 0 instead of a negative time.
        return std::max(0.0, runSeconds() - (now() - m_since));
    }

    void Poll() override
    {
        switch (m_state) {
        case State::Loading:
            // In NoFill mode the advert stays in Loading, so further Load calls are ignored as
            // well.
            if (m_mode != DesktopRewardedVideo::Mode::NoFill && now() - m_since >= DesktopRewardedVideo::LoadSeconds) {
                // The state changes before the handler runs, so a Loaded handler may call Show at
                // once.
                m_state = State::Loaded;
                fire(m_handlers.Loaded);
            }
            return;
        case State::Showing:
            if (now() - m_since < runSeconds()) {
                return;
            }
            // A skipped advert closes without RewardEarned having fired.
            if (m_mode == DesktopRewardedVideo::Mode::Skip) {
                close();
                return;
            }
            // The reward, then the close a poll later, as a real service reports them.
            m_state = State::Rewarded;
            fire(m_handlers.RewardEarned);
            return;
        case State::Rewarded:
            close();
            return;
        case State::Empty:
        case State::Loaded:
            return;
        }
    }

private:
    enum class State { Empty, Loading, Loaded, Showing, Rewarded };

    static double now() { return Clock::Instance().SteadySeconds(); }
    double runSeconds() const
    {
        return m_mode == DesktopRewardedVideo::Mode::Skip ? DesktopRewardedVideo::SkipAfterSeconds
                                                          : DesktopRewardedVideo::AdvertSeconds;
    }
    void close()
    {
        // Emptied before Closed fires, so that handler can already call Load for the next advert.
        m_state = State::Empty;
        fire(m_handlers.Closed);
    }

    const DesktopRewardedVideo::Mode m_mode;
    const std::string m_adUnit;
    Handlers m_handlers;
    State m_state = State::Empty;
    double m_since = 0;
};

} // namespace

// The match is exact and case-sensitive; any other word, an empty one included, throws.
DesktopRewardedVideo::Mode DesktopRewardedVideo::ParseMode(std::string_view word)
{
    if (word == "fill") {
        return Mode::Fill;
    }
    if (word == "nofill") {
        return Mode::NoFill;
    }
    if (word == "skip") {
        return Mode::Skip;
    }
    throw std::runtime_error("Setting ads.mode is \"" + std::string(word) + "\"; it must be fill, nofill or skip");
}

DesktopRewardedVideo::Mode DesktopRewardedVideo::ModeFromSettings(const Settings& settings)
{
    return ParseMode(settings.GetString("ads.mode"));
}

std::unique_ptr<RewardedAd> DesktopRewardedVideo::Create(const std::string& adUnit)
{
    return std::make_unique<DesktopAd>(m_mode, adUnit);
}

} // namespace Platform
