/*
 * Loads a packaged clip on first use and plays or stops it through the audio output. Play goes
 * through Load, which tries once and keeps the channel id; an empty id turns Play and Stop into
 * no-ops.
 */
#include "shell/sound/ClipChannel.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "engine/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/log/Log.h"

namespace View {

ClipChannel::ClipChannel(std::string clip)
    : m_clip(std::move(clip))
{
}

void ClipChannel::Load()
{
    if (m_loaded) {
        return;
    }
    // Set before the attempt, so a missing or failing clip is not read and logged again on each
    // Play.
    m_loaded = true;
    try {
        const std::optional<std::vector<std::uint8_t>> bytes = Engine::Resources::LoadBytes(m_clip + ".wav");
        if (!bytes) {
            Platform::Log::Warning("The sound clip " + m_clip + " is missing; that sound stays silent");
            return;
        }
        m_id = Platform::Audio::Instance().OpenChannel(m_clip, *bytes);
    } catch (const std::exception& e) {
        Platform::Log::Warning(
            "The sound clip " + m_clip + " cannot be played (" + e.what() + "); that sound stays silent");
    }
}

void ClipChannel::Play(float volume, bool loop)
{
    Load();
    if (m_id) {
        Platform::Audio::Instance().Play(*m_id, volume, loop);
    }
}

void ClipChannel::Stop()
{
    if (m_id) {
        Platform::Audio::Instance().Stop(*m_id);
    }
}

} // namespace View
