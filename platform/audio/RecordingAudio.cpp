/*
 * Turns channel calls into a list of events in call order instead of sound. A channel number is
 * the index of its name in m_channels, so numbers start at 0.
 */
#include "platform/audio/RecordingAudio.h"

#include <algorithm>

#include "platform/audio/WavInfo.h"

namespace Platform {

int RecordingAudio::OpenChannel(const std::string& name, std::span<const std::uint8_t> clip)
{
    // Called only for its check: it throws before anything is stored, so a bad clip leaves no
    // channel or event.
    WavInfo::Read(clip);
    m_channels.push_back(name);
    const int channel = static_cast<int>(m_channels.size()) - 1;
    m_events.push_back({Event::Kind::Open, channel, name});
    return channel;
}

void RecordingAudio::Play(int channel, float volume, bool loop)
{
    if (channel < 0 || channel >= static_cast<int>(m_channels.size())) {
        return;
    }
    m_events.push_back({Event::Kind::Play, channel, m_channels[channel], std::clamp(volume, 0.0f, 1.0f), loop});
}

void RecordingAudio::Stop(int channel)
{
    if (channel < 0 || channel >= static_cast<int>(m_channels.size())) {
        return;
    }
    m_events.push_back({Event::Kind::Stop, channel, m_channels[channel]});
}

} // namespace Platform
