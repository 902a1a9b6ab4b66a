#pragma once

#include <memory>
#include <vector>

#include "platform/audio/Audio.h"

struct Mix_Chunk;

namespace Platform {

// The speakers, through SDL_mixer: one mixer channel per channel, each holding its decoded clip.
class SdlMixerAudio final : public Audio {
public:
    // Throws AudioError when no audio device opens.
    SdlMixerAudio();
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    int OpenChannel(const std::string& name, std::span<const std::uint8_t> clip) override;
    void Play(int channel, float volume, bool loop) override;
    void Stop(int channel) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    std::vector<std::unique_ptr<Mix_Chunk, ChunkDeleter>> m_chunks;
};

} // namespace Platform
