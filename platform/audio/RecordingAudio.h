#pragma once

#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace Platform {

// Output without a device, for headless runs and tests: it checks each clip as a real output would and keeps
// a list of what was asked, so a test can tell what played, on which channel and how loud.
class RecordingAudio final : public Audio {
public:
    struct Event {
        enum class Kind { Open, Play, Stop };
        Kind kind;
        int channel;
        // The channel's clip name.
        std::string clip;
        float volume = 0;
        bool loop = false;
    };

    int OpenChannel(const std::string& name, std::span<const std::uint8_t> clip) override;
    void Play(int channel, float volume, bool loop) override;
    void Stop(int channel) override;

    const std::vector<Event>& Events() const { return m_events; }
    void ClearEvents() { m_events.clear(); }

private:
    std::vector<std::string> m_channels;
    std::vector<Event> m_events;
};

} // namespace Platform
