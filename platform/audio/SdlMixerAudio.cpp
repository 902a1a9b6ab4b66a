/*
 * Plays clips through SDL_mixer, using one number both as the mixer channel and as the index into
 * m_chunks. The constructor opens the device with no mixer channels, and OpenChannel adds a chunk
 * and then a channel, so the two counts stay equal.
 */
#include "platform/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/WavInfo.h"

namespace Platform {
namespace {

constexpr int OutputRate = 44100;
constexpr int OutputChannels = 2;
constexpr int BufferFrames = 1024;

} // namespace

void SdlMixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

SdlMixerAudio::SdlMixerAudio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw AudioError(std::string("No audio: ") + SDL_GetError());
    }
    if (Mix_OpenAudio(OutputRate, AUDIO_S16SYS, OutputChannels, BufferFrames) != 0) {
        // Copied before the subsystem shuts down, since later SDL calls may replace the error
        // text.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw AudioError("No audio device opens: " + reason);
    }
    Mix_AllocateChannels(0);
}

SdlMixerAudio::~SdlMixerAudio()
{
    // Channel -1 means all of them; playback stops before the chunks it reads are freed.
    Mix_HaltChannel(-1);
    // The chunks must go before the device that plays them.
    m_chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudio::OpenChannel(const std::string& name, std::span<const std::uint8_t> clip)
{
    // Checked first, so a bad clip is reported the same way as by the recording output.
    WavInfo::Read(clip);
    SDL_RWops* stream = SDL_RWFromConstMem(clip.data(), static_cast<int>(clip.size()));
    // The 1 hands the stream to SDL_mixer, which closes it even on failure. The chunk holds its
    // own decoded samples, so the clip's bytes need not outlive this call.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (chunk == nullptr) {
        throw AudioError("Cannot decode the clip " + name + ": " + Mix_GetError());
    }
    m_chunks.emplace_back(chunk);
    Mix_AllocateChannels(static_cast<int>(m_chunks.size()));
    return static_cast<int>(m_chunks.size()) - 1;
}

void SdlMixerAudio::Play(int channel, float volume, bool loop)
{
    if (channel < 0 || channel >= static_cast<int>(m_chunks.size())) {
        return;
    }
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // The last argument counts extra repeats: -1 loops without end, 0 plays once.
    Mix_PlayChannel(channel, m_chunks[channel].get(), loop ? -1 : 0);
}

void SdlMixerAudio::Stop(int channel)
{
    if (channel < 0 || channel >= static_cast<int>(m_chunks.size())) {
        return;
    }
    Mix_HaltChannel(channel);
}

} // namespace Platform
